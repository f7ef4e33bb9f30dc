/*
 * Owns the project objects of one conversion. The constructor creates the properties, system
 * properties and project info and points the context at them, at the macros and at a screen-name
 * callback. The destructor frees the scenes before the objects the context points at.
 */
#include "conversionproject.h"

#include "project/projectinfo.h"
#include "project/projectproperties.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"

ConversionProject::ConversionProject()
{
    mProjectProperties = new ProjectProperties;
    mSysProp = new sysProp;
    mProjectInfo = new ProjectInfo;

    // Until a project is read the version is none at all.
    mContext.mVersion = 0;
    mContext.mSourceVersion = 0;
    mContext.mProjectProperties = mProjectProperties;
    mContext.mSysProp = mSysProp;
    mContext.mMacros = &mMacros;
    // Built anew at each call, so it lists the names of whatever screens mScenes holds then, in
    // that order.
    mContext.mScreenNames = [this] {
        QStringList names;
        for (const ZelDrawScene *scene : qAsConst(mScenes))
            names << scene->mScreenName;
        return names;
    };

    // The same placeholder text fills all four shown fields until a project is read.
    mVersionTag = tr("未知：请先转换工程");
    mSourceModel = mVersionTag;
    mFirstProtocol = mVersionTag;
    mOrientationText = mVersionTag;
}

ConversionProject::~ConversionProject()
{
    releaseScenes();
    delete mProjectInfo;
    delete mSysProp;
    delete mProjectProperties;
}

void ConversionProject::releaseScenes()
{
    qDeleteAll(mScenes);
    mScenes.clear();
    delete mStartupScene;
    mStartupScene = nullptr;
}
