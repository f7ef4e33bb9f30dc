#ifndef EDITORITEMHOST_H
#define EDITORITEMHOST_H

class QGraphicsItem;

// A scene that takes the curve editor's handle squares and guides: a screen.
// The curve reaches it from its QGraphicsScene by a cross cast; a scene that
// is no host gets none of them.
class EditorItemHost
{
public:
    // Adds the item on top of the scene's items; the scene owns it.
    virtual void addOnTop(QGraphicsItem *item) = 0;

protected:
    ~EditorItemHost() = default;
};

#endif // EDITORITEMHOST_H
