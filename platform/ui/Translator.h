#pragma once

#include "platform/ui/TranslationTable.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

class QWidget;

namespace platform::ui {

enum Language { Portuguese = 1, Spanish = 2, English = 3 };

// Interface language of the library. The texts of the system are written in
// Portuguese; Spanish and English come from the tables in translations/.
// Qt's own texts follow the same language (QtTranslations.h).
// Switching the language re-translates every window that was translated.
class Translator : public QObject {
    Q_OBJECT

public:
    static Translator& Instance();

    int ActiveLanguage() const { return language_; }
    // 1, 2 or 3; anything else selects Portuguese.
    void SetActiveLanguage(int language);
    // The text of a setting: a number 1 to 3, anything else Portuguese.
    void SetActiveLanguage(const QString& language);

    // The active language's text for a Portuguese one; the Portuguese text when
    // there is no translation.
    QString Translate(const QString& portuguese) const;

    // Translates the texts of a window and of everything inside it (captions,
    // labels, buttons, group titles, tab titles, menu actions, hints) and keeps
    // the window up to date with later switches. The Portuguese originals are
    // kept on the widgets, so switching back restores them; a text that the
    // program changed since is taken as the new original.
    void TranslateForm(QWidget* form);

    // Replaces a language's table (the tables of translations/ are loaded at start).
    void SetTable(int language, TranslationTable table);

signals:
    void LanguageChanged(int language);

private:
    Translator();
    void Retranslate(QWidget* form) const;
    void TranslateChildren(QObject* parent) const;
    void TranslateObject(QObject* object) const;
    void TranslateProperty(QObject* object, const char* property) const;
    void TranslateTabs(QObject* object) const;

    int language_ = Portuguese;
    std::array<TranslationTable, 3> tables_;  // by language - 1; Portuguese stays empty
    QList<QPointer<QWidget>> forms_;
};

int ActiveLanguage();
void SetActiveLanguage(int language);
QString Translate(const QString& portuguese);
void TranslateForm(QWidget* form);

}  // namespace platform::ui
