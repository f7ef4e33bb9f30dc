#ifndef LANGUAGESETTINGS_H
#define LANGUAGESETTINGS_H

#include <QCoreApplication>
#include <QDataStream>
#include <QString>
#include <QVector>

// The languages of the project.
class LanguageSettings
{
    Q_DECLARE_TR_FUNCTIONS(LanguageSettings)
public:
    LanguageSettings();

    // The form the system properties embed: other order than the stand-alone
    // operators, and with mValue2 and mFlag.
    void writeInlineForm(QDataStream &stream) const;
    void readInlineForm(QDataStream &stream);

    int mValue = 6;
    int mLanguageCount = 0; // above 0: the project uses further languages
    int mValue2 = 0;
    bool mFlag = false;
    QVector<QString> mNames;
};

// Stand-alone form; data versions up to 111 have none.
QDataStream &operator<<(QDataStream &stream, const LanguageSettings &settings);
QDataStream &operator>>(QDataStream &stream, LanguageSettings &settings);

#endif // LANGUAGESETTINGS_H
