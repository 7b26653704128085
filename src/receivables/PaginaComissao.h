#pragma once

#include "platform/db/Query.h"

#include <QVariant>

class QGroupBox;
class QPlainTextEdit;
class QWidget;

// Page "Comissão" of a title receivable's detail: the panel naming the titles
// a converted title's commission was transferred to.
class PaginaComissao {
public:
    explicit PaginaComissao(QWidget& pagina);

    // Every page change starts with the panel collapsed.
    void Recolhe();
    // Entering the page: the transfers of `titulo` read again; with any, the
    // panel fills the page with one line per destination title.
    void Abre(const QVariant& titulo);

    platform::db::Query Q_Comissao_Transferida;
    QGroupBox* pnComissaoTransferida = nullptr;
    QPlainTextEdit* mmComissaoTransferida = nullptr;
};
