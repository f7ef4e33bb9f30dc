#ifndef PICTUREBATCH_H
#define PICTUREBATCH_H

#include <QMap>
#include <QSizeF>
#include <QString>
#include <QVector>

// The pictures of one pack step, converted on several threads into the same
// files, with the same results, as one after another.
//
// The pack step walks the project twice. The first walk notes every picture
// asked for, in order (ask). convertBitmaps then converts the bitmaps: those
// that go into one output file in one task, in the order asked, so that each
// file goes through exactly the steps it goes through on one thread (the
// first conversion, then every re-check a later request makes). The second
// walk takes their results in the same order (takeConverted) and converts
// the rest itself, as it meets them: GIF and vector files (plain copies),
// and paths that name no file.
class PictureBatch
{
public:
    void ask(const QString &path, const QSizeF &size);

    // Converts the bitmaps asked for, on at most `threads` threads, and adds
    // them to pictureMap. Answers false, having converted nothing, when a
    // picture asked for may lie in the output folder or is a link: what such
    // a picture holds depends on the order of every conversion, so the step
    // has to convert one picture after another.
    bool convertBitmaps(int threads, QMap<QString, QString> &pictureMap);

    // The next request of the second walk: true with its result when
    // convertBitmaps converted it.
    bool takeConverted(const QString &path, QString *result);

private:
    struct Request {
        QString path;
        QSizeF size;
        bool converted = false; // by convertBitmaps
        QString result;
    };

    class Task;

    QVector<Request> mRequests;
    int mNext = 0;
};

#endif // PICTUREBATCH_H
