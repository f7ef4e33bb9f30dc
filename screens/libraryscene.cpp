#include "libraryscene.h"

#include "items/qitemgroup.h"
#include "project/streamio.h"
#include "screens/zeldrawscene.h"

#include <QGraphicsSceneMouseEvent>

LibRaryScene::LibRaryScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

LibRaryScene::~LibRaryScene()
{
    // Only the top-level items: taking out a child would detach it from its
    // group, and the group would lose it.
    const QList<QGraphicsItem *> shown = items();
    for (QGraphicsItem *item : shown) {
        if (!item->parentItem())
            removeItem(item);
    }
}

QGraphicsItem *LibRaryScene::topLevelAncestor(QGraphicsItem *item)
{
    return ZelDrawScene::topLevelAncestor(item);
}

void LibRaryScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (QGraphicsItem *hit = itemAt(event->scenePos(), QTransform()))
        emit DoubleClickItem(topLevelAncestor(hit));
    event->accept();
}

std::vector<std::unique_ptr<QItemGroup>> LibRaryScene::loadGroups(QDataStream *stream)
{
    std::vector<std::unique_ptr<QItemGroup>> groups;
    if (!stream)
        return groups;
    QDataStream &in = *stream;
    // The count sizes nothing: the groups are read one by one until it is
    // used up or the stream ends, whichever comes first.
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return groups;
    if (count < 0) {
        StreamIO::markCorrupt(in);
        return groups;
    }
    while (count > 0 && !in.atEnd()) {
        --count;
        qint32 type = -1;
        in >> type;
        if (in.status() != QDataStream::Ok)
            break;
        if (type != GroupType) {
            StreamIO::markCorrupt(in);
            break;
        }
        auto group = std::make_unique<QItemGroup>();
        group->loadData(&in);
        if (in.status() != QDataStream::Ok)
            break;
        group->setFlag(QGraphicsItem::ItemIsMovable, true);
        group->setFlag(QGraphicsItem::ItemIsSelectable, true);
        groups.push_back(std::move(group));
    }
    return groups;
}
