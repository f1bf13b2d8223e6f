#pragma once

#include <QString>
#include <QtGlobal>

struct evp_md_ctx_st;

// MD5 of a byte stream fed in pieces, through libcrypto: its assembly routine
// is faster than Qt's portable one on an image of hundreds of megabytes.
class Md5Stream
{
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    void addData(const char* data, qint64 length);
    // Lower-case hex of everything added; empty when libcrypto failed. Ends the stream.
    QString hexResult();

private:
    evp_md_ctx_st* m_context = nullptr;
    bool m_ok = false;
};
