#ifndef ZELDRAWSCENE_H
#define ZELDRAWSCENE_H

#include <QGraphicsScene>

// One screen or window of the project with its items.
class ZelDrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit ZelDrawScene(QObject *parent = nullptr);

    QList<QGraphicsItem *> topLevelItems() const;
    void removeItem(QGraphicsItem *item);

    QString mScreenName;
    QString mScreenNumber;
    qint8 mScreenType = 0;
    QString mBackPicture;
    int mBackMode = 0;
    bool mReloadBackground = true;
    double mTopZ = 0;
};

QDataStream *loadScene(QDataStream *stream, ZelDrawScene *scene);
QDataStream *saveScene(QDataStream *stream, ZelDrawScene *scene);

#endif // ZELDRAWSCENE_H
