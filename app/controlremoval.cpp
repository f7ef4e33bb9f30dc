// The last step of the load: removes from every screen, wherever they stand,
// the controls the target studio lacks, and registers the ids of the
// top-level items.

#include "controlremoval.h"
#include "conversionproject.h"

#include "items/itemkeys.h"
#include "items/qitemgroup.h"
#include "items/switchfunctioninfo.h"
#include "items/zeldrawitembase.h"
#include "screens/zeldrawscene.h"

#include <QGraphicsItem>

namespace {

// Kind id of switches: only for this kind does rowMatches look at the switch kind, function and
// parameter. FunctionSwitch and AlarmOperation are the switch kind and function values the table
// rows test.
constexpr int SwitchKind = 10;
constexpr int FunctionSwitch = 3;
constexpr int AlarmOperation = 12;

// One row of UnsupportedControls. A functionParam below zero matches any parameter. The function
// field is ignored for kinds other than SwitchKind.
struct ControlRow {
    int kind;
    int function;      // switches only; -1 otherwise
    int functionParam; // alarm operations only; -1 otherwise
    const char *rowPrefix;
    const char *displayName;
};

// Searched in order, and the first matching row wins. Both texts are only marked here and are
// translated at lookup through ConversionProject::tr. Alarm-operation switches whose parameter
// appears in no row are kept.
const ControlRow UnsupportedControls[] = {
    {SwitchKind, 10, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-历史数据操作，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "历史数据操作功能按钮")},
    {SwitchKind, 11, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-配方操作，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "配方操作功能按钮")},
    {SwitchKind, 13, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-语言切换，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "语言切换功能按钮")},
    {SwitchKind, 14, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-无线设置，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "无线设置功能按钮")},
    {SwitchKind, 16, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-下载方式，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "下载方式功能按钮")},
    {SwitchKind, AlarmOperation, 3,
     QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-报警操作-清除历史报警数据，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "清除历史报警数据功能按钮")},
    {SwitchKind, AlarmOperation, 8,
     QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-报警操作-历史报警控件报警上移，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "历史报警控件报警上移功能按钮")},
    {SwitchKind, AlarmOperation, 9,
     QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-报警操作-历史报警控件报警下移，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "历史报警控件报警下移功能按钮")},
    {SwitchKind, AlarmOperation, 10,
     QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-报警操作-历史报警控件报警上翻页，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "历史报警控件报警上翻页功能按钮")},
    {SwitchKind, AlarmOperation, 11,
     QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-报警操作-历史报警控件报警下翻页，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "历史报警控件报警下翻页功能按钮")},
    {SwitchKind, AlarmOperation, 12,
     QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持开关-功能按钮-报警操作-历史报警导出，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "历史报警导出功能按钮")},
    {14, -1, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持数据群组，删除第"), QT_TRANSLATE_NOOP("TV2P7Dlg", "数据群组")},
    {20, -1, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持历史报警显示器，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "历史报警显示器")},
    {32, -1, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持历史数据显示器，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "历史数据显示器")},
    {39, -1, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持下拉框，删除第"), QT_TRANSLATE_NOOP("TV2P7Dlg", "下拉框")},
    {40, -1, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持XY曲线，删除第"), QT_TRANSLATE_NOOP("TV2P7Dlg", "XY曲线")},
    {47, -1, -1, QT_TRANSLATE_NOOP("TV2P7Dlg", "Lumetra 不支持历史趋势图，删除第"),
     QT_TRANSLATE_NOOP("TV2P7Dlg", "历史趋势图")},
};

// Example: a switch with switch kind 3, function 12 and parameter 8 matches the row for function
// 12 and parameter 8. With parameter 5 no row matches. With function 10 the first row matches
// whatever the parameter, since that row's parameter is -1. A switch whose switch kind is not 3
// never matches.
bool rowMatches(const ControlRow &row, int kind, int switchKind, int function, int functionParam)
{
    if (row.kind != kind)
        return false;
    if (kind != SwitchKind)
        return true;
    return switchKind == FunctionSwitch && row.function == function
        && (row.functionParam < 0 || row.functionParam == functionParam);
}

ZelDrawItemBase *drawingMixin(QGraphicsItem *item)
{
    return dynamic_cast<ZelDrawItemBase *>(item);
}

// Handle and lock-mark items are kept out of id registration in removeUnsupportedControls.
bool isMarkerItem(const QGraphicsItem *item)
{
    return item->type() == HandleType || item->type() == LockMarkType;
}

// Bounds-tagged items whose scene rectangle has zero width and height are gathered for removal
// whatever their kind.
bool isEmptyGroupMark(QGraphicsItem *item)
{
    const QRectF bounds = item->sceneBoundingRect();
    return item->data(ItemTagKey).toInt() == BoundsTag && bounds.width() == 0 && bounds.height() == 0;
}

// Taking an item out of a screen also deletes its lock mark, which the walk
// over the screen's items may not have reached yet; so the walk only gathers
// the items to take out, and they leave once it has ended. An item already
// gone with a gathered ancestor stays with it; any other is deleted.
void takeOutItems(ZelDrawScene *scene, const QList<QGraphicsItem *> &gathered)
{
    // Removing a parent also takes its children out of the scene, so a child whose scene() is no
    // longer this scene is skipped rather than removed twice.
    for (QGraphicsItem *item : gathered)
        if (item->scene() == scene)
            scene->removeItem(item);
    for (QGraphicsItem *item : gathered)
        if (!item->parentItem())
            delete item;
}

} // namespace

namespace ControlRemoval {

bool unsupportedControl(int kind, int switchKind, int function, int functionParam, UnsupportedControl *control)
{
    for (const ControlRow &row : UnsupportedControls) {
        if (rowMatches(row, kind, switchKind, function, functionParam)) {
            control->rowPrefix = ConversionProject::tr(row.rowPrefix);
            control->displayName = ConversionProject::tr(row.displayName);
            return true;
        }
    }
    return false;
}

// Non-switch kinds are looked up with -1 for the switch fields. A switch group that is not a
// SwitchFunctionInfo is kept.
bool unsupportedControl(QItemGroup *group, UnsupportedControl *control)
{
    const int kind = group->kindId();
    if (kind != SwitchKind)
        return unsupportedControl(kind, -1, -1, -1, control);
    const auto *switchInfo = dynamic_cast<const SwitchFunctionInfo *>(group);
    if (!switchInfo)
        return false;
    return unsupportedControl(kind, switchInfo->switchKind(), switchInfo->switchFunction(),
                              switchInfo->switchFunctionParam(), control);
}

} // namespace ControlRemoval

void ConversionProject::removeUnsupportedControls()
{
    for (ZelDrawScene *scene : qAsConst(mScenes)) {
        // A screen type of 0 selects the screen label; any other value selects the window label.
        const QString location = quint8(scene->mScreenType) == 0 ? tr("画面：") : tr("窗口：");
        // A copy taken once, so removals wait for takeOutItems and never change the list being
        // walked.
        const QList<QGraphicsItem *> items = scene->items();
        QList<QGraphicsItem *> gathered;

        for (QGraphicsItem *item : items) {
            if (isEmptyGroupMark(item))
                gathered.append(item);

            ZelDrawItemBase *mixin = drawingMixin(item);
            // Passing true makes registerItemId use the current mItemIds without rebuilding it. A
            // false result for a duplicate id is ignored here.
            if (!item->parentItem() && !isMarkerItem(item) && mixin)
                registerItemId(mixin->mItemId, true);

            if (item->type() != GroupType)
                continue;
            UnsupportedControl control;
            auto *group = dynamic_cast<QItemGroup *>(item);
            if (group && ControlRemoval::unsupportedControl(group, &control)) {
                // An empty group mark may already be gathered. Adding it a second time would make
                // takeOutItems delete it twice.
                if (!gathered.contains(item))
                    gathered.append(item);
                // The row is built from the table's prefix, the screen number, the screen or
                // window label, the screen name and the control's name.
                mContext.addMessage(control.rowPrefix + scene->mScreenNumber + location + scene->mScreenName
                                        + control.displayName,
                                    MessageError);
            }
        }
        takeOutItems(scene, gathered);
    }
}

// With listValid false, mItemIds is first rebuilt from the top-level drawing items of every scene.
// An id already present is not appended; the call then returns true only for -1. Example: with ids
// [3, 5], id 5 gives false, id 7 is appended and gives true, and a second -1 gives true with only
// one -1 kept.
bool ConversionProject::registerItemId(int id, bool listValid)
{
    if (!listValid) {
        mItemIds.clear();
        for (ZelDrawScene *scene : qAsConst(mScenes)) {
            for (QGraphicsItem *item : scene->topLevelItems()) {
                if (ZelDrawItemBase *mixin = drawingMixin(item))
                    mItemIds.append(mixin->mItemId);
            }
        }
    }
    if (mItemIds.lastIndexOf(id) >= 0)
        return id == -1;
    mItemIds.append(id);
    return true;
}
