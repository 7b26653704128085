#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace platform::db {
class DataSet;
}
namespace platform::ui {
class DBCheckBox;
class DBEdit;
}

// The one recalculation of an item's tax bases, values and field states
// (every tax edit of the item form ends in it; the detail's item check runs
// it with every flag off), and the small rules that share its data.
namespace korva::itens_entrada {

// What the recalculation reads of the invoice header and its category.
struct NotaDoItem {
    QString Situacao;
    double CreditoCiap = 0;
    // The header discount when the detail's discount edit is enabled and
    // holds a value, else 0.
    platform::Decimal DescontoNota;
    platform::Decimal TotalProdutos;
    platform::Decimal ValorServico;
    platform::Decimal DespesasAcessorias;
    double CategoriaNotaComplemento = 0;
    QVariant CodigoFornecedor;
    QVariant CodigoEmpresa;
    double NotaTransferenciaIcms = 0;
    double PossuiRegimeEspecial = 0;
};

// The item form's controls the recalculation switches; any may be absent.
struct ControlesRecalculo {
    QWidget* DiferencialAliquota = nullptr;
    QWidget* AliquotaIcmsInterno = nullptr;
    QWidget* AliquotaEstadoOrigem = nullptr;
    QWidget* BaseDiferencialAliquota = nullptr;
    platform::ui::DBCheckBox* LiberaBaseDiferencial = nullptr;
    QWidget* ReducaoIcms = nullptr;
    // ICMS-ST with credit: group, base, rate, reduction, value.
    QWidget* GrupoStComCredito = nullptr;
    QWidget* BaseIcmsSt = nullptr;
    QWidget* AliquotaIcmsSt = nullptr;
    QWidget* ReducaoIcmsSt = nullptr;
    QWidget* ValorIcmsSt = nullptr;
    // ICMS-ST retained without credit: group, format, base, rate, reduction, value.
    QWidget* GrupoStSemCredito = nullptr;
    QWidget* FormatoStRetido = nullptr;
    QWidget* BaseIcmsStRetido = nullptr;
    QWidget* AliquotaIcmsStRetido = nullptr;
    QWidget* ReducaoIcmsStRetido = nullptr;
    QWidget* ValorIcmsStRetido = nullptr;
    platform::ui::DBEdit* IcmsDiferido = nullptr;
};

// What each pass may recompute (a value flag is the negation of its
// release box: a typed value is kept).
struct AtualizacoesImposto {
    bool atualiza_base = false;
    bool atualiza_valor_imposto = false;
    bool atualiza_base_ipi = false;
    bool atualiza_valor_ipi = false;
    bool atualiza_base_pis_cofins = false;
    bool atualiza_base_iss = false;
    bool atualiza_valor_pis = false;
    bool atualiza_valor_cofins = false;
    bool atualiza_valor_iss = false;
    bool atualiza_valor_desoneracao = false;
};

// The taxation types of the item's three codes (a code without a row: 0).
struct TiposTributacao {
    int Icms = 0;
    int SubstituicaoTributaria = 0;
    int TipoReducao = 0;
    int Diferimento = 0;
    int Ipi = 0;
    int PisCofins = 0;
    int IncideCustoMedio = 0;
};

class RecalculoImpostoItem {
public:
    RecalculoImpostoItem(platform::db::DataSet& item, ControlesRecalculo controles = {});

    void verifica_situacao(const NotaDoItem& nota, const QString& situacao_icms, const QString& situacao_ipi,
                           const QString& situacao_pis_cofins, const AtualizacoesImposto& atualiza);

    // False when the invoice's category is of import or complement (a
    // typed ICMS base is kept); also false without the invoice.
    bool BuscaBaseICMS() const;
    // The injunction bases of PIS and COFINS for a supplier that holds one.
    void CalculaBasePisCofinsLiminar(const NotaDoItem& nota, const platform::Decimal& ValorMercadoria,
                                     const platform::Decimal& Despesas, const platform::Decimal& Desconto,
                                     const platform::Decimal& Frete);
    // Stock cost boxes from the codes' taxation types (not under automatic rules).
    void AtualizaCreditosPorSituacao(const TiposTributacao& tipos);
    // The highlighted ICMS follows the computed one, then the PIS/COFINS
    // values follow.
    void AtualizaImpostosDestacados(const NotaDoItem& nota, bool liberadoPis, bool liberadoCofins);

    // The form's state between passes.
    bool executaVerificaSituacao = true;
    bool vImpostoEntradaAutomatico = false;
    bool NaoConsideraDesconto = false;
    int V_Diferimento = 0;
    int V_CodigoTipoReducao = 0;
    int V_CodigoTipoTributacao = 0;
    QString V_CodigoSituacaoTributaria;
    QString sit_trib_Old, sit_trib_New;
    QString sitTribIPIOld, sitTribIPINew;
    QString sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
    double aliq_New = 0;
    double V_Valor_ICMS = 0;
    double V_Valor_Desonerado = 0;

    // The DIFAL of the item, recomputed after the ICMS (nothing until DIFAL is built).
    std::function<void()> RecalculaDifal;
    // A stock cost box changed (the form recomputes the average cost).
    std::function<void()> CreditoAlterado;

private:
    TiposTributacao LeTipos(const QString& icms, const QString& ipi, const QString& pisCofins) const;
    void AplicaDifal(const QString& tipoNatureza);
    void AplicaReducao(int tipoIcms, int tipoReducao, double aliquotaEspecial);
    void AplicaSubstituicao(int substituicao);
    void CalculaIcms(const NotaDoItem& nota, const AtualizacoesImposto& atualiza, int tipoIcms, double especial);

    platform::db::DataSet& item_;
    ControlesRecalculo c_;
};

// The supplier's injunction taking ICMS out of the PIS/COFINS bases (0 without a row).
int FornecedorLiminarExcluiICMSBasePIS(const QVariant& CodigoFornecedor);
// The rate of a tax type for a nature of operation and company (or any
// company); 0 without a row or on any failure.
platform::Decimal RetornaAliquotaObservacaoImposto(const QVariant& CodigoTipoImposto,
                                                   const QVariant& NaturezaOperacao, const QVariant& CodigoEmpresa);
// The effective PIS (Imposto 3) or COFINS (4) credit rate of the item, as a
// fraction: the observation rate, times the presumed credit when there is one.
platform::Decimal BuscaAliquotaPisCofins(const platform::db::DataSet& QueryItem, int Imposto);

}  // namespace korva::itens_entrada
