#pragma once

#include "src/foundation/forms/C_Filter.h"

class QLineEdit;

namespace korva::edoc::nfse {
class GravadorChaveNFSe;
}

// "Informe Chave NFSe": the verification key the municipality did not
// return, typed by the user and written into the manager's NFS-e table.
class TF_eDocSetaChaveNFSe : public TFilter {
    Q_OBJECT

public:
    // Gravador writes the key (not owned; must outlive the dialog).
    explicit TF_eDocSetaChaveNFSe(korva::edoc::nfse::GravadorChaveNFSe& Gravador, QObject* owner = nullptr);

    QLineEdit* edChave = nullptr;
    QLineEdit* edNFSe = nullptr;

    // A short key or no NFS-e number keeps the dialog open with "Informe a
    // chave!"; a failure of the write shows its error and keeps it open.
    void B_OKClick() override;

protected:
    void FormShow() override;

private:
    korva::edoc::nfse::GravadorChaveNFSe& gravador_;
};
