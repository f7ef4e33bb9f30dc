/*
 * Fills the child item registry so that a group record can build each control from its
 * GroupChildClass value. It also tells the screen reader which state and language to show for
 * switches and multifunction buttons. registerChildItemKinds is the entry point: it takes the
 * registry from ChildItemRegistry::instance() and registers the plain group, then the shape kinds,
 * then the control kinds. Each registerGroupClass call ties one class to one group child class
 * value.
 */
#include "controlkinds.h"

#include "controls/alarm_trend/alarmbar.h"
#include "controls/alarm_trend/alarmitem.h"
#include "controls/alarm_trend/calibrationitem.h"
#include "controls/alarm_trend/chartitem.h"
#include "controls/alarm_trend/hisalarmitem.h"
#include "controls/alarm_trend/qhistorydatashowattr.h"
#include "controls/alarm_trend/qhistrendattr.h"
#include "controls/alarm_trend/qtableitem.h"
#include "controls/alarm_trend/qtrendattr.h"
#include "controls/alarm_trend/qtrenddatagroupattr.h"
#include "controls/alarm_trend/xytrend.h"
#include "controls/input_display/datadisplayitem.h"
#include "controls/input_display/dropdownlistitem.h"
#include "controls/input_display/flowblockitem.h"
#include "controls/input_display/imageitem.h"
#include "controls/input_display/mfbtnitem.h"
#include "controls/input_display/movetrackitem.h"
#include "controls/input_display/qmessageshowattr.h"
#include "controls/input_display/qrcodeitem.h"
#include "controls/input_display/qstaticpictureitem.h"
#include "controls/input_display/rollgraphicitem.h"
#include "controls/input_display/statictextitem.h"
#include "controls/input_display/switchitem.h"
#include "items/childitemregistry.h"
#include "items/qitemgroup.h"
#include "screens/screenitemfactory.h"
#include "shapes/shapekinds.h"

void registerControlKinds(ChildItemRegistry &registry)
{
    // The class and value names do not always match: QStaticPictureItem is registered as
    // GifDisplay and CalibrationItem as Scale, so look up the pairing here rather than by name.
    registry.registerGroupClass<SwitchItem>(GroupChildClass::Switch);
    registry.registerGroupClass<MfBtnItem>(GroupChildClass::MultiFunctionButton);
    registry.registerGroupClass<StaticTextItem>(GroupChildClass::StaticText);
    registry.registerGroupClass<DataDisplayItem>(GroupChildClass::DataDisplay);
    registry.registerGroupClass<ImageItem>(GroupChildClass::PictureDisplay);
    registry.registerGroupClass<QStaticPictureItem>(GroupChildClass::GifDisplay);
    registry.registerGroupClass<QRcodeItem>(GroupChildClass::QrCode);
    registry.registerGroupClass<moveTrackItem>(GroupChildClass::MoveTrack);
    registry.registerGroupClass<FlowBlockItem>(GroupChildClass::FlowBlock);
    registry.registerGroupClass<rollGraphicItem>(GroupChildClass::SpinButton);
    registry.registerGroupClass<DropDownListItem>(GroupChildClass::DropDownList);
    registry.registerGroupClass<QTrendAttr>(GroupChildClass::Trend);
    registry.registerGroupClass<ChartItem>(GroupChildClass::Chart);
    registry.registerGroupClass<XYtrend>(GroupChildClass::XYCurve);
    registry.registerGroupClass<QTrendDataGroupAttr>(GroupChildClass::DataGroup);
    registry.registerGroupClass<QHistrendAttr>(GroupChildClass::HistoryTrend);
    registry.registerGroupClass<QMessageShowAttr>(GroupChildClass::MessageDisplay);
    registry.registerGroupClass<AlarmItem>(GroupChildClass::AlarmDisplay);
    registry.registerGroupClass<AlarmBar>(GroupChildClass::AlarmBar);
    registry.registerGroupClass<HisAlarmItem>(GroupChildClass::HistoryAlarm);
    registry.registerGroupClass<CalibrationItem>(GroupChildClass::Scale);
    registry.registerGroupClass<QTableItem>(GroupChildClass::Table);
    registry.registerGroupClass<QHistoryDataShowAttr>(GroupChildClass::HistoryDataDisplay);
    // The screen reader shows a switch or a button in the state and language
    // it stored.
    const ScreenItemFactory::StoredView storedView = [](QItemGroup *group) {
        // dynamic_cast returns null for a group that is not a StateControl. The lambda then falls
        // back to the group's current state and language instead of reading fields the group
        // lacks.
        const auto *control = dynamic_cast<StateControl *>(group);
        return control ? qMakePair(int(control->mCurrentState), int(control->mCurrentLanguage))
                       : qMakePair(group->currentState(), group->currentLanguage());
    };
    // Only these two child classes get the stored view here; the other control classes register
    // none.
    ScreenItemFactory::registerStoredView(GroupChildClass::Switch, storedView);
    ScreenItemFactory::registerStoredView(GroupChildClass::MultiFunctionButton, storedView);
}

void registerChildItemKinds()
{
    ChildItemRegistry &registry = ChildItemRegistry::instance();
    registry.registerGroupClass<QItemGroup>(GroupChildClass::PlainGroup);
    registerShapeKinds(registry);
    registerControlKinds(registry);
}
