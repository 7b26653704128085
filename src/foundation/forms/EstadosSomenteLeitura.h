#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace platform::ui {
class Form;
}

// What a detail window gives up while it only shows a record: its show
// handler, the enabled state of every command button and menu item, and the
// read-only state of every data grid. Controls are parked by kind, so
// subclasses of a button or of the grid are parked too: nothing that could
// save is left active. Data edits stay editable; what is typed is never
// saved.
class EstadosSomenteLeitura {
public:
    struct TSavedObject {
        QPointer<QObject> SavedObject;
        QString SavedClass;  // the class of the parked object, for diagnostics
        bool Enabled = false;
        bool ReadOnly = false;
    };

    // Parks the window's show handler and disables every button and menu item
    // but those in `poupados`, and makes every grid read-only. Parking a
    // window already parked disables again what appeared since, keeping the
    // states of the first parking, so that one restore gives back the states
    // from before view-only mode.
    void Estaciona(platform::ui::Form& form, const QList<QObject*>& poupados);

    // Gives the window back its show handler only.
    void RestauraOnShow(platform::ui::Form& form);
    // Gives everything back as it was before the first parking.
    void Restaura(platform::ui::Form& form);

    // Entries in use, the show handler counting as the first; 0 when nothing is parked.
    int SavedObjectsCount() const { return estacionado_ ? 1 + int(SavedObjects.size()) : 0; }
    bool OnShowEstacionado() const { return onShowGuardado_; }

    std::vector<TSavedObject> SavedObjects;

private:
    void Registra(QObject* objeto, bool enabled, bool readOnly);

    bool estacionado_ = false;
    bool onShowGuardado_ = false;
    std::function<void()> onShow_;
};
