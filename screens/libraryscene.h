#ifndef LIBRARYSCENE_H
#define LIBRARYSCENE_H

#include <QGraphicsScene>

#include <memory>
#include <vector>

class QDataStream;
class QItemGroup;

// A scene showing a library of ready-made groups; a double click picks the
// group under the mouse. It owns none of its items: they outlive it and
// belong to whoever put them there.
class LibRaryScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit LibRaryScene(QObject *parent = nullptr);
    ~LibRaryScene() override;

    static QGraphicsItem *topLevelAncestor(QGraphicsItem *item);
    // Reads a library stream: a count, then per entry its type (a group,
    // 65559) and the group record. A stream that ends before the count is
    // used up is a short library, not damage. A type other than a group
    // marks the stream corrupt: nothing after it can be interpreted. The
    // groups read before any failure are answered; they are in no scene.
    static std::vector<std::unique_ptr<QItemGroup>> loadGroups(QDataStream *stream);

signals:
    void DoubleClickItem(QGraphicsItem *item);
    void SingleClickItem();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

#endif // LIBRARYSCENE_H
