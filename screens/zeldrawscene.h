#ifndef ZELDRAWSCENE_H
#define ZELDRAWSCENE_H

#include <QGraphicsScene>

// One screen or window of the project with its items.
class ZelDrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using QGraphicsScene::QGraphicsScene;
};

#endif // ZELDRAWSCENE_H
