#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/U_Relatorio_Default.h"

#include <QString>

namespace platform::db {
class DataSet;
}

// The page reports of one incoming invoice that the invoice lists print:
// the single-invoice summary with its materials, and the materials receipt.

// "Nota de Entrada": the invoice's number, origin and destination company,
// dates and totals, then its materials with warehouse, quantity, total and
// the material's average cost now, in the invoice's own company, in the
// order they were entered. An item without a registered warehouse is not
// listed. The invoice is the calling list's row.
class TF_Relatorio_Nota_Entrada_Unica : public TF_Relatorio_Default {
public:
    explicit TF_Relatorio_Nota_Entrada_Unica(const platform::db::DataSet& Nota);

    // Only printed: it filters nothing.
    QString FEmpresaDestinoID;

    platform::db::Query Q_Item_Entrada;
    platform::report::Label* TituloRelatorio = nullptr;
    platform::report::Label* NotaEntradaID = nullptr;
    platform::report::Label* EmpresaOrigemID = nullptr;
    platform::report::Label* EmpresaDestinoID = nullptr;
    platform::report::Label* DataEntrada = nullptr;
    platform::report::Label* DataEmissao = nullptr;
    platform::report::Label* TotalItens = nullptr;
    platform::report::Label* TotalGeral = nullptr;

protected:
    // In place of the base's step: no logo in the header.
    void QuickRepBeforePrint(bool& PrintReport) override;

private:
    const platform::db::DataSet& nota_;
};

// "Recibo Materiais": the invoice's items with the invoiced and the counted
// quantities, under a header (every page) with the invoice's purchase
// orders, who approved them, who bought and who received the goods (the
// user who confirmed the password).
class TF_Relatorio_Recibo_Nota : public TF_Relatorio_Default {
public:
    TF_Relatorio_Recibo_Nota();

    // Opens the four queries on the invoice and names the receiver.
    void Prepara(qint64 SequencialNota, const QString& Receptor);

    platform::db::Query Q_Recibo;
    platform::db::Query Q_Ordem_Compra;
    platform::db::Query Q_Autorizante;
    platform::db::Query Q_Executor;
    platform::report::Label* QRLabel9 = nullptr;   // "O.C.:"
    platform::report::Label* QRLabel20 = nullptr;  // "Autorizante Compra:"
    platform::report::Label* QRLabel21 = nullptr;  // "Executor Compra:"
    platform::report::Label* QRLabel22 = nullptr;  // "Receptor Compra:"
    // The invoice's own values, the same on every page.
    platform::report::Label* NotaEntrada = nullptr;
    platform::report::Label* CodigoFornecedor = nullptr;
    platform::report::Label* RazaoSocial = nullptr;
    platform::report::Label* DataEntrada = nullptr;

private:
    // Rebuilt from empty at every page top.
    void QRBand1BeforePrint(bool& PrintBand);
};

namespace korva::formularios_entrada {

// The orders as the receipt's header writes them: "number/year; " each.
QString TextoOrdensCompra(platform::db::DataSet& Ordens);
// Each trimmed USUARIO followed by "; ".
QString TextoUsuarios(platform::db::DataSet& Usuarios);

}  // namespace korva::formularios_entrada
