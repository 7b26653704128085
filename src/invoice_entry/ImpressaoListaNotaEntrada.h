#pragma once

#include "src/printing/api/ImpressaoNotasEntrada.h"

#include <functional>

class QObject;
class QToolButton;
class TPrintDialog;
namespace platform::db {
class DataSource;
class Query;
}  // namespace platform::db

namespace korva::nota_entrada {

class TCabecalhoNotaEntrada;

// An incoming-invoice list (older or newer screen) as its print dialog,
// reports and print routines reach it: its invoice dataset and data source,
// the header's save, the rural property of the print, its printer and print
// set-up. Made by the list over its own members.
class ListaImpressa : public korva::impressao::ListaNotasEntrada {
public:
    struct Membros {
        platform::db::Query& notas;
        platform::db::DataSource& fonte;
        TCabecalhoNotaEntrada& cabecalho;
        double& idPropriedade;
        std::function<platform::dotmatrix::TRDprint&()> impressora;
        TPrintDialog& dialogoImpressao;
        QObject* janela;
    };
    explicit ListaImpressa(Membros membros) : m_(std::move(membros)) {}

    platform::db::DataSet& Q_Nota_Entrada() override;
    double id_propriedade() const override { return m_.idPropriedade; }
    platform::db::DataSource& DS_Nota_Entrada() override { return m_.fonte; }
    void set_id_propriedade(double id) override { m_.idPropriedade = id; }
    void GravaNota() override;
    platform::dotmatrix::TRDprint& RDprint() override { return m_.impressora(); }
    TPrintDialog& PrintDialog1() override { return m_.dialogoImpressao; }
    QObject* Janela() override { return m_.janela; }

    // The list stands on an invoice.
    bool TemNota() const;

private:
    Membros m_;
};

// The list's print button: the print dialog; on OK, for a company using
// NF-e, the NF-e text of an invoice its category prints (else the warning),
// then, without NF-e or in its test environment, the print routine the
// installation configured. The button is off while it runs.
void ImprimeNota(ListaImpressa& Lista, int UtilizaNfe, int TipoAmbiente, QToolButton* Botao);
// The single-invoice report and the materials receipt, the button off meanwhile.
void RelatorioNotaUnica(ListaImpressa& Lista, QToolButton* Botao);
void ReciboMateriais(ListaImpressa& Lista, QToolButton* Botao);

QString AvisoCategoriaSemNFe(const QString& Categoria);

}  // namespace korva::nota_entrada
