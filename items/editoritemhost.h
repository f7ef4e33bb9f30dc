#ifndef EDITORITEMHOST_H
#define EDITORITEMHOST_H

class QGraphicsItem;

// A scene that shows the editor's handle squares and curve guides: a screen.
// Items reach it from their QGraphicsScene by a cross cast; a scene that is
// no host shows none of them.
class EditorItemHost
{
public:
    // Adds the item on top of the scene's items; the scene owns it.
    virtual void addOnTop(QGraphicsItem *item) = 0;

protected:
    ~EditorItemHost() = default;
};

#endif // EDITORITEMHOST_H
