#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
class Query;
}

// What the incoming-invoice register asks of the item form ("Detalhes Item
// Entrada"): open it on the detail's item dataset, and the item-side rules
// and checks the detail's item save relies on. The form itself belongs to
// the items subsystem; the register reaches it only through this interface.
namespace korva::itens_entrada {

// Fields of the item form that a check brings into view.
enum class CampoItem {
    QuantidadeCompra,
    BaseIcmsSt,
    AliquotaIcmsSt,
    ValorIcmsSt,
    FormatoIcmsSt,
    UfDesembaraco,
    TipoDi,
    NumeroDi,
    DataRegistroDi,
    Exportador,
    LocalDesembaraco,
    DataDesembaraco,
    BaseImportacao,
    DespesasAduaneiras,
    Iof,
    ReducaoIcms,
    AliquotaIcmsInterno,
    Intermediador,
    NotaRemessa,
};

class FormularioItemEntrada {
public:
    virtual ~FormularioItemEntrada() = default;

    // Shows the form modally on the item dataset, in insert or edit mode.
    virtual void NovoRegistro(platform::db::Query& itens) = 0;
    virtual void AlteraRegistro(platform::db::Query& itens) = 0;

    // State the form keeps: its add action is running; the category's asset
    // control and its operation ('A', 'R', 'T'); the category's complement
    // and ICMS-transfer switches.
    virtual bool ClickAdiciona() const = 0;
    virtual int ControlePatrimonial() const = 0;
    virtual QString OperacaoControlePatrimonial() const = 0;
    virtual int NotaComplemento() const = 0;
    virtual int NotaTransferenciaIcms() const = 0;
    // The intermediary type chosen is 1 or 2 (an intermediary is required).
    virtual bool IntermediadorExigido() const = 0;
    // Total quantity of the item's batches.
    virtual platform::Decimal TotalLote(const QVariant& SequencialItemEntrada) = 0;

    // The item's discount edits (an invoice discount excludes item discounts).
    virtual void HabilitaDescontoItem(bool Habilita) = 0;
    // The material of a saved item cannot be changed (purchases by grid).
    virtual void TravaMaterial(bool Trava) = 0;
    // The supplier's product code of the item the register's grid is on.
    virtual void MostraCodigoMaterialFornecedor(const QString& Codigo) = 0;

    // Brings a field into view and focuses it (its tab first).
    virtual void FocaCampo(CampoItem campo) = 0;

    // Item-side rules. They run inside the register's transaction (the
    // removal of items, the item save) and commit nothing themselves.
    virtual void ValorUnitario() = 0;
    virtual void VerificaSituacao(const QString& Icms, const QString& Ipi, const QString& PisCofins) = 0;
    virtual bool ValidaSomaParcelaCIAPBem() = 0;
    virtual void GerarBem() = 0;
    virtual void AtualizaDadosBemPatrimonio() = 0;
    virtual void ExcluirCiapItem(const QVariant& SequencialItemEntrada) = 0;
    virtual void ConfigurarCampoDesconto(const QVariant& SequencialItemEntrada, const platform::Decimal& DescontoItem,
                                         const QString& GravarValor) = 0;
    // The CFOP exit of the form (nature name, credit base and type).
    virtual void NaturezaOperacaoAlterada() = 0;

    // Tax-code checks of the items subsystem: each shows its own message and
    // returns false when it refuses the item.
    virtual bool ValidaCFOPEntrada(const QVariant& Natureza) = 0;
    virtual bool ValidaBaseCreditoCFOP(const QVariant& BaseCredito, const QVariant& Natureza) = 0;
    virtual bool ValidaTipoCreditoCFOP(const QVariant& TipoCredito, const QVariant& Natureza) = 0;
    virtual bool ValidaTributacaoICMS(const QString& Situacao, const QString& CategoriaEntrada,
                                      int NotaTransferenciaIcms) = 0;
    virtual bool ValidaTributacaoIPI(const QString& Situacao) = 0;
    virtual bool ValidaTributacaoPISCOFINS(const QString& Situacao) = 0;
    virtual bool ValidaPISCOFINSPessoaFisica(const QString& Situacao, const QVariant& Fornecedor) = 0;
};

}  // namespace korva::itens_entrada
