#include "picturebatch.h"
#include "pictureconversion.h"

#include "project/picturepaths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

using namespace PictureConversion;

namespace {

// Whether the file at path is, or may become during the step, one that a
// conversion writes or copies. Links are not followed: where they lead may
// only exist once a conversion has written it.
bool mayBeConverterOutput(const QString &path)
{
    const QFileInfo file(path);
    if (file.isSymLink())
        return true;
    const QString folder = QDir::cleanPath(file.absolutePath());
    const QString output = QDir::cleanPath(QDir::current().absoluteFilePath(OutputFolder));
    if (folder == output)
        return true;
    const QString canonicalOutput = QFileInfo(output).canonicalFilePath();
    return !canonicalOutput.isEmpty() && QFileInfo(folder).canonicalFilePath() == canonicalOutput;
}

bool isConvertedBitmap(const QString &path)
{
    return pictureKind(path) == PictureKind::Bitmap && PicturePaths::namesWorkFile(path);
}

} // namespace

void PictureBatch::ask(const QString &path, const QSizeF &size)
{
    mRequests.append({path, size});
}

// The requests of one output file, converted in their order on a thread of
// the pool; it writes only those requests and its own map. QThreadPool hands
// tasks over through Qt's own locks, which ThreadSanitizer cannot see in a Qt
// not built for it: the task's acquire and release on handOver make the hand
// over visible to it (and cost nothing otherwise).
class PictureBatch::Task : public QRunnable
{
public:
    Task(Request *requests, const QVector<int> &indexes, std::atomic<int> *handOver)
        : mRequests(requests), mIndexes(indexes), mHandOver(handOver)
    {
        setAutoDelete(false);
    }

    void run() override
    {
        mHandOver->load(std::memory_order_acquire);
        // A picture asked for again (at another size) is decoded once: no
        // source changes while the batch runs, as none lies in the output
        // folder.
        QString sourcePath;
        QImage source;
        const SourceReader readSource = [&sourcePath, &source](const QString &path) {
            if (path != sourcePath) {
                source = QImage();
                source = PictureLimits::read(path);
                sourcePath = path;
            }
            return source;
        };
        for (int i : qAsConst(mIndexes)) {
            Request &request = mRequests[i];
            request.result = convertPicture(converted, false, request.path, request.size, readSource);
        }
        mHandOver->fetch_add(1, std::memory_order_release);
    }

    QMap<QString, QString> converted;

private:
    Request *mRequests;
    const QVector<int> mIndexes;
    std::atomic<int> *mHandOver;
};

bool PictureBatch::convertBitmaps(int threads, QMap<QString, QString> &pictureMap)
{
    // The requests of each output file, in order. Names differing only in
    // case share a task: on some file systems they are one file.
    QVector<QVector<int>> taskRequests;
    QHash<QString, int> taskOfFile;
    for (int i = 0; i < mRequests.size(); ++i) {
        const QString &path = mRequests.at(i).path;
        if (mayBeConverterOutput(path))
            return false;
        if (!isConvertedBitmap(path))
            continue;
        const QString file = bitmapOutputPath(path).toCaseFolded();
        auto task = taskOfFile.constFind(file);
        if (task == taskOfFile.constEnd()) {
            task = taskOfFile.insert(file, taskRequests.size());
            taskRequests.append(QVector<int>());
        }
        taskRequests[task.value()].append(i);
    }
    if (taskRequests.isEmpty())
        return true;

    QDir().mkpath(OutputFolder);
    std::atomic<int> handOver{0};
    std::vector<std::unique_ptr<Task>> tasks;
    for (const QVector<int> &indexes : qAsConst(taskRequests)) {
        for (int i : indexes)
            mRequests[i].converted = true;
        tasks.push_back(std::make_unique<Task>(mRequests.data(), indexes, &handOver));
    }
    handOver.store(0, std::memory_order_release);
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    for (const auto &task : tasks)
        pool.start(task.get());
    pool.waitForDone();
    handOver.load(std::memory_order_acquire);

    for (const auto &task : tasks) {
        for (auto picture = task->converted.constBegin(); picture != task->converted.constEnd(); ++picture)
            pictureMap.insert(picture.key(), picture.value());
    }
    return true;
}

bool PictureBatch::takeConverted(const QString &path, QString *result)
{
    Q_ASSERT(mNext < mRequests.size() && mRequests.at(mNext).path == path);
    if (mNext >= mRequests.size())
        return false;
    const Request &request = mRequests.at(mNext++);
    if (!request.converted || request.path != path)
        return false;
    *result = request.result;
    return true;
}
