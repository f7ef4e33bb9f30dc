#include "zeldrawscene.h"

#include <QDataStream>
#include <QGraphicsItem>

ZelDrawScene::ZelDrawScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

QList<QGraphicsItem *> ZelDrawScene::topLevelItems() const
{
    QList<QGraphicsItem *> result;
    for (QGraphicsItem *item : items())
        if (!item->parentItem())
            result.append(item);
    return result;
}

void ZelDrawScene::removeItem(QGraphicsItem *item)
{
    QGraphicsScene::removeItem(item);
}

QDataStream *loadScene(QDataStream *stream, ZelDrawScene *scene)
{
    qint32 screenType = 0;
    *stream >> scene->mScreenName >> scene->mScreenNumber >> screenType;
    scene->mScreenType = qint8(screenType);
    return stream;
}

QDataStream *saveScene(QDataStream *stream, ZelDrawScene *scene)
{
    *stream << scene->mScreenName << scene->mScreenNumber << qint32(scene->mScreenType);
    return stream;
}
