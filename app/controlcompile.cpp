// Compiling the controls of a project into the panel's control table: every
// control of every screen appends its download record, in screen order and,
// within a screen, topmost item first, plain groups opened in child order.

#include "conversionproject.h"

#include "items/qitemgroup.h"
#include "project/downloadfilenames.h"
#include "screens/zeldrawscene.h"

#include <QDir>

namespace {

constexpr int PlainGroupKind = 100;

void compileItem(QGraphicsItem *item)
{
    auto *group = dynamic_cast<QItemGroup *>(item);
    if (!group)
        return;
    if (group->kindId() != PlainGroupKind) {
        group->compile(0, 0, 0);
        return;
    }
    for (QGraphicsItem *child : group->childItems())
        compileItem(child);
}

} // namespace

bool ConversionProject::compileControls()
{
    const ConversionContext::Scope scope(mContext);
    QDir().mkpath(QStringLiteral("compile"));
    if (!writeDataFile("", 0, DownloadFileNames::ControlPara, true))
        return false;

    mContext.mCompileState.mLostControlRecords = 0;
    for (ZelDrawScene *scene : qAsConst(mScenes)) {
        for (QGraphicsItem *item : scene->topLevelItems())
            compileItem(item);
    }
    return mContext.mCompileState.mLostControlRecords == 0;
}
