#pragma once

#include <QtGlobal>

// The system's promise that no other process changes an open file while we
// hold it: a process that opens the file for writing or cuts it waits until
// we let go, or until the system's patience ends. One file per platform;
// where the system makes no such promise, take() is false.
class ReadLease
{
public:
    ReadLease() = default;
    ~ReadLease() { release(); }
    ReadLease(const ReadLease&) = delete;
    ReadLease& operator=(const ReadLease&) = delete;

    // fileHandle: a file open for reading only. False (with a log line) when
    // the system refuses, for instance while another process has the file
    // open for writing.
    bool take(qintptr fileHandle);
    // Still held, and no process is waiting to change the file.
    bool intact() const;
    void release();
    bool isTaken() const { return m_handle >= 0; }

private:
    qintptr m_handle = -1;
};
