#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/invoice_entry/AbasDetalheNota.h"

#include <QWidget>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TF_Nota_Entrada_Detalhe_Custo_Novo;

namespace Ui {
class TAbaFinanceiroNotaEntrada;
}

namespace platform::ui {
class DBGrid;
}

namespace korva::nota_entrada {

// What the tab "Fin&anceiro" asks of the detail window beyond the tabs' own.
class DetalheFinanceiroNota : public DetalheDasAbas {
public:
    // Saves the header whatever its state and leaves it in edit state.
    virtual void GravaCabecalho() = 0;
    // The identifying header fields follow whether the invoice has titles.
    virtual void AtualizaCampos() = 0;
    virtual int CreditoIcmsAtivoPermanente() const = 0;
    // 2: titles may not be added or deleted.
    virtual int ObrigatorioTituloPagar() const = 0;
    // The list's approval mode of titles payable.
    virtual bool AprovacaoTituloPagar() const = 0;
    // The import's XML source dialog is on screen.
    virtual bool DialogoXmlNaTela() const { return false; }
};

// The tab "Fin&anceiro" of the incoming-invoice detail: the financial
// distribution with its totals and apportionment table, the titles payable
// and the receivables offset against the invoice.
class TAbaFinanceiroNotaEntrada : public QWidget {
    Q_OBJECT

public:
    explicit TAbaFinanceiroNotaEntrada(QWidget* parent = nullptr);
    ~TAbaFinanceiroNotaEntrada() override;

    // Datasets, grids and commands, once the detail exists.
    void Liga(DetalheFinanceiroNota& Detalhe);

    // The detail shows an invoice or the tab is entered: every list is read again.
    void Abre();
    void AbreTitulos();
    void AbreDistribuicao();
    void AbreCompensados();
    bool PossuiTitulos() const;
    // The distribution's totals read again (the item form asks before its save).
    void AtualizaTotais();

    // --- titles payable
    void b_add_vencimentoClick();
    void b_modifica_vencimentoClick();
    void b_exclui_vencimentoClick();
    // --- distribution
    void b_AdicionaCustoClick();
    void b_ModificaCustoClick();
    void b_ExcluiCustoClick();
    // Applies the apportionment table typed in Edit2.
    void SpeedButton3Click();
    void Edit2Exit();
    // The item-form check of the detail's current item.
    bool Verifica_RateioItem(const platform::db::DataSet& Item);

    // Shows the advance picker when the supplier has advances to offer; the
    // receivable offer when the company offsets. Tests replace them.
    std::function<void()> OfereceAdiantamentos;
    std::function<bool()> OfereceCompensacoes;
    // Opens the titles-payable windows on a new title filled from the
    // invoice; returns the key given at its insert (Null when none).
    std::function<QVariant(const platform::Decimal& Valor, const QVariant& Favorecido, const QVariant& EmpresaLocal)>
        IncluiTituloManual;
    // Opens the titles-payable windows on a title to change it.
    std::function<void(const QVariant& Titulo)> AlteraTitulo;
    // Whether the user sees the title in the titles-payable list (may delete it).
    std::function<bool(const QVariant& Titulo)> TituloVisivel;

    QString flag;
    QString InsereDataVencimentoTitulo;
    bool InseriuCompensacao = false;

    platform::db::Query Q_Titulo_Pagar;
    platform::db::UpdateSQL Upd_Titulo_Pagar;
    platform::db::DataSource DS_Titulo_Pagar{&Q_Titulo_Pagar};
    platform::db::Query Q_DistribuicaoCusto;
    platform::db::UpdateSQL Upd_DistribuicaoCusto;
    platform::db::DataSource DS_DistribuicaoCusto{&Q_DistribuicaoCusto};
    platform::db::Query Q_Titulo_Compensacao;
    platform::db::DataSource DS_Titulo_Compensacao{&Q_Titulo_Compensacao};
    TF_Nota_Entrada_Detalhe_Custo_Novo* F_Nota_Entrada_Detalhe_Custo_Novo = nullptr;

    QGroupBox* GrCusto = nullptr;
    QGroupBox* GrTitulo = nullptr;
    QGroupBox* GrCompensados = nullptr;
    QToolButton* b_add_vencimento = nullptr;
    QToolButton* b_modifica_vencimento = nullptr;
    QToolButton* b_exclui_vencimento = nullptr;
    QToolButton* b_AdicionaCusto = nullptr;
    QToolButton* b_ModificaCusto = nullptr;
    QToolButton* b_ExcluiCusto = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label39 = nullptr;
    platform::ui::DBGrid* grd_Titulos = nullptr;
    platform::ui::DBGrid* grd_Custo = nullptr;
    platform::ui::DBGrid* grd_Compensados = nullptr;

private:
    platform::db::Query& Cabecalho() const { return detalhe_->CabecalhoNota(); }
    QVariant Chave() const;
    void MontaGrades();
    void AposRolarTitulos();
    // The distribution group fits its rows (see AlturaGrupoCusto).
    void DimensionaGrupoCusto(int Linhas);
    void PortaoDosTitulos();
    void AdicionaTitulo();
    void OfereceAdiantamentosPadrao();
    bool OfereceCompensacoesPadrao();

    std::unique_ptr<Ui::TAbaFinanceiroNotaEntrada> ui_;
    DetalheFinanceiroNota* detalhe_ = nullptr;
};

}  // namespace korva::nota_entrada
