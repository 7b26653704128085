/*
 * Holds one interface language for the whole process and rewrites the texts of registered windows
 * when it changes. TranslateForm registers a window and walks its object tree; SetActiveLanguage
 * walks the registered windows that are still alive. Translated objects carry two dynamic
 * properties, the Portuguese original and the text last shown, so that a later walk can tell its
 * own output from a text the program wrote. The free functions at the end forward to the single
 * instance.
 */
#include "platform/ui/Translator.h"

#include "platform/ui/QtTranslations.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

// The tables are compiled into a static library that ends up in a shared one,
// where static registration may run after the library's own load step.
static void RegisterTranslationResources() { Q_INIT_RESOURCE(platform_ui_translations); }

namespace platform::ui {

namespace {

int Normalized(int language)
{
    // Values outside the enum, such as 0 or 7, become Portuguese, so language_ stays within 1 to 3
    // and language_ - 1 is a valid index into tables_.
    return language == Spanish || language == English ? language : Portuguese;
}

TranslationTable LoadTable(const QString& resource)
{
    QFile file(resource);
    // A table that cannot be opened costs a warning and leaves that language with an empty table;
    // the constructor goes on.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Translation table %s is missing", qPrintable(resource));
        return {};
    }
    QStringList errors;
    TranslationTable table = TranslationTable::Parse(QString::fromUtf8(file.readAll()), &errors);
    // Parse errors are only logged: whatever Parse could return is still used.
    for (const QString& error : errors)
        qWarning("%s: %s", qPrintable(resource), qPrintable(error));
    return table;
}

QByteArray OriginalKey(const char* property) { return QByteArray("_korva_pt_") + property; }
QByteArray ShownKey(const char* property) { return QByteArray("_korva_shown_") + property; }

}  // namespace

Translator& Translator::Instance()
{
    // Built on the first call, which is also when the tables are loaded.
    static Translator instance;
    return instance;
}

Translator::Translator()
{
    // Must run before LoadTable, as the ":/" paths below resolve only once the resource is
    // registered.
    RegisterTranslationResources();
    tables_[Spanish - 1] = LoadTable(QStringLiteral(":/korva/translations/es.tsv"));
    tables_[English - 1] = LoadTable(QStringLiteral(":/korva/translations/en.tsv"));
}

void Translator::SetActiveLanguage(int language)
{
    language = Normalized(language);
    // Stands before the early return, so that Qt's own texts are installed even when the language
    // is the one already active, as on a first call with Portuguese.
    InstallQtTranslations(language);
    if (language == language_)
        return;
    // Set before the walk, because Translate reads language_ for each text.
    language_ = language;
    // Windows destroyed since leave null pointers here, and TranslateChildren dereferences the
    // object it is given.
    forms_.removeIf([](const QPointer<QWidget>& f) { return f.isNull(); });
    for (const auto& form : std::as_const(forms_))
        Retranslate(form);
    // Emitted after the walk: listeners find the registered windows already in the new language.
    emit LanguageChanged(language_);
}

void Translator::SetActiveLanguage(const QString& language)
{
    bool ok = false;
    // " 2 " selects Spanish and "abc" or an empty text Portuguese; "7" parses, and the other
    // overload turns it into Portuguese.
    const int value = language.trimmed().toInt(&ok);
    SetActiveLanguage(ok ? value : Portuguese);
}

QString Translator::Translate(const QString& portuguese) const
{
    if (language_ == Portuguese || portuguese.isEmpty())
        return portuguese;
    const QString translated = tables_[language_ - 1].Find(portuguese);
    // Only a null result counts as missing; an empty but non-null translation is returned as it
    // is.
    return translated.isNull() ? portuguese : translated;
}

void Translator::TranslateForm(QWidget* form)
{
    if (!form)
        return;
    InstallQtTranslations(language_);
    forms_.removeIf([](const QPointer<QWidget>& f) { return f.isNull(); });
    // A window passed again is registered once but walked again, which reaches the widgets added
    // to it since.
    if (!forms_.contains(form))
        forms_ << form;
    Retranslate(form);
}

void Translator::SetTable(int language, TranslationTable table)
{
    if (language == Spanish || language == English)
        tables_[language - 1] = std::move(table);
}

void Translator::Retranslate(QWidget* form) const
{
    TranslateObject(form);
    TranslateChildren(form);
}

void Translator::TranslateChildren(QObject* parent) const
{
    // Walks all child objects and not just widgets, since actions are plain QObjects.
    for (QObject* child : parent->children()) {
        // A dialog owned by the window is translated on its own.
        if (qobject_cast<QDialog*>(child))
            continue;
        TranslateObject(child);
        TranslateChildren(child);
    }
}

void Translator::TranslateObject(QObject* object) const
{
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        if (widget->isWindow())
            TranslateProperty(object, "windowTitle");
        TranslateProperty(object, "toolTip");
    }
    if (qobject_cast<QLabel*>(object) || qobject_cast<QAbstractButton*>(object) || qobject_cast<QAction*>(object))
        TranslateProperty(object, "text");
    if (qobject_cast<QGroupBox*>(object) || qobject_cast<QMenu*>(object))
        TranslateProperty(object, "title");
    if (qobject_cast<QTabWidget*>(object))
        TranslateTabs(object);
}

void Translator::TranslateProperty(QObject* object, const char* property) const
{
    // With English active, a label "Salvar" stores the original "Salvar" and the shown "Save". On
    // a switch to Spanish the current "Save" equals the shown text, so "Salvar" is looked up
    // again. Had the program written "Fechar" meanwhile, the two would differ and "Fechar" would
    // become the original.
    const QString current = object->property(property).toString();
    const QVariant original = object->property(OriginalKey(property));
    const QVariant shown = object->property(ShownKey(property));
    QString portuguese = original.toString();
    // First sight, or the program wrote a new text since the last translation.
    if (!original.isValid() || current != shown.toString())
        portuguese = current;
    // An object that never had a text gets no properties. One whose text was cleared after a
    // translation goes on, so that its stored original becomes empty too.
    if (portuguese.isEmpty() && !original.isValid())
        return;
    const QString translated = Translate(portuguese);
    object->setProperty(OriginalKey(property), portuguese);
    object->setProperty(ShownKey(property), translated);
    if (translated != current)
        object->setProperty(property, translated);
}

void Translator::TranslateTabs(QObject* object) const
{
    auto* tabs = static_cast<QTabWidget*>(object);
    for (int i = 0; i < tabs->count(); ++i) {
        // Tab titles are no properties: the originals ride on the page widgets.
        QWidget* page = tabs->widget(i);
        // Same rule as in TranslateProperty: a title that differs from the one last shown is the
        // new original.
        const QString current = tabs->tabText(i);
        const QVariant original = page->property("_korva_pt_tabText");
        QString portuguese = original.toString();
        if (!original.isValid() || current != page->property("_korva_shown_tabText").toString())
            portuguese = current;
        const QString translated = Translate(portuguese);
        page->setProperty("_korva_pt_tabText", portuguese);
        page->setProperty("_korva_shown_tabText", translated);
        if (translated != current)
            tabs->setTabText(i, translated);
    }
}

int ActiveLanguage() { return Translator::Instance().ActiveLanguage(); }

void SetActiveLanguage(int language) { Translator::Instance().SetActiveLanguage(language); }

QString Translate(const QString& portuguese) { return Translator::Instance().Translate(portuguese); }

void TranslateForm(QWidget* form) { Translator::Instance().TranslateForm(form); }

}  // namespace platform::ui
