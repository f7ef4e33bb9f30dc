#include "controlkinds.h"

#include "controls/input_display/switchitem.h"
#include "items/childitemregistry.h"
#include "screens/screenitemfactory.h"

void registerControlKinds(ChildItemRegistry &registry)
{
    registry.registerGroupClass<SwitchItem>(GroupChildClass::Switch);
    // The screen reader shows a switch in the state and language it stored.
    ScreenItemFactory::registerStoredView(GroupChildClass::Switch, [](QItemGroup *group) {
        const auto *control = static_cast<SwitchItem *>(group);
        return qMakePair(int(control->mCurrentState), int(control->mCurrentLanguage));
    });
}
