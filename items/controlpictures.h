#ifndef CONTROLPICTURES_H
#define CONTROLPICTURES_H

#include <QGraphicsItem>
#include <QSizeF>
#include <QString>
#include <QVector>

// A control that shows pictures of its own lists them here, so the pack step
// can convert each at the size the control shows it and put the stored path
// back afterwards.
class ControlPictures
{
public:
    struct Field {
        QString *path;     // the stored path, rewritten while packing
        bool skipExtern;   // paths holding "Extern" stay as they are
        bool restorable;   // the path read is put back after packing
    };

    // The picture fields whose condition holds (look kind, display kind ...).
    virtual QVector<Field> pictureFields() = 0;
    // The size the pictures are shown at: by default the control's own.
    virtual QSizeF pictureSize() const
    {
        const auto *item = dynamic_cast<const QGraphicsItem *>(this);
        return item ? item->sceneBoundingRect().size() : QSizeF();
    }

protected:
    ~ControlPictures() = default;
};

#endif // CONTROLPICTURES_H
