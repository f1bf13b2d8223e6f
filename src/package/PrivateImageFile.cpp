#include "PrivateImageFile.h"

#include "Md5Stream.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QRunnable>
#include <QThreadPool>

#include <future>
#include <memory>

namespace {
constexpr qint64 kPieceSize = 1048576;

// Runs job on one of the pool's threads; its result comes through the future.
template <typename Job> auto runOn(QThreadPool& pool, Job job) -> std::future<decltype(job())>
{
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    pool.start(QRunnable::create([task] { (*task)(); }));
    return result;
}
} // namespace

bool PrivateImageFile::copyAndHash(QFile& source, Md5Stream* md5)
{
    reserve(source.size() - source.pos());
    // The system copies the next piece while this thread hashes the one
    // before it, so the copy costs about the hashing alone.
    QThreadPool copier;
    copier.setMaxThreadCount(1);
    copier.setExpiryTimeout(-1);
    const auto copyNext = [&copier, this, &source] {
        return runOn(copier, [this, &source] { return appendFrom(source, kPieceSize); });
    };
    QByteArray buffer(int(kPieceSize), Qt::Uninitialized);
    std::future<qint64> pendingCopy = copyNext();
    qint64 hashed = 0;
    for (;;) {
        const qint64 got = pendingCopy.get();
        if (got < 0) {
            qCritical() << "Failed to copy file:" << source.fileName();
            return false;
        }
        if (got == 0)
            return true;
        pendingCopy = copyNext();
        if (!readAt(hashed, buffer.data(), got)) {
            pendingCopy.wait();
            return false;
        }
        md5->addData(buffer.constData(), got);
        hashed += got;
    }
}
