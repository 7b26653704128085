#pragma once

#include <QChar>
#include <QString>

// Which commands and areas of the incoming-invoice detail window are usable
// for an invoice, worked out from its situation alone so that the rule can
// be read (and tested) apart from the window that applies it.
namespace korva::nota_entrada {

// 'F', 'C', 'R' and 'O' show the invoice read-only.
bool SituacaoSomenteLeitura(QChar Situacao);

struct EstadoTela {
    bool editavel = true;
    // Caption of b_conferir_nota and of the popup's "Fechar Nota" item.
    QString legendaConferir;
    QString legendaItemConferir;
    bool conferirHabilitado = true;   // "&Fechar Nota" / "&Reabrir Nota"
    bool protocolo = false;           // "Protocolo", button and popup item
    bool baixarDivergencias = false;  // "&Baixar Divergências", button and popup item
    bool contrato = false;            // contract and instalment fields
    // An imported invoice opened for editing: its header panels are
    // read-only, items and orders cannot be added, the IPI stays editable
    // while the invoice is.
    bool paineisImportadaSomenteLeitura = false;
    bool adicionaItem = true;
    bool adicionaOrdem = true;
    bool ipiEditavel = true;
};

// Situacao: the header's SITUACAO; Nova: the header is being inserted;
// Importada: the header's IMPORTADA is 1. TelaAntiga: the older register,
// where purchase orders are added to open invoices and to invoices with
// divergences only.
EstadoTela CalculaEstadoTela(QChar Situacao, bool Nova, bool Importada, bool TelaAntiga = false);

}  // namespace korva::nota_entrada
