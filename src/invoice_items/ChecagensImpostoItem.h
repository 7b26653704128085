#pragma once

#include "src/invoice_items/EstadoCamposImposto.h"

#include <QString>
#include <QVariant>

// Checks of an incoming item's tax codes, shared by the item form (while the
// user types: no messages about zero rates, fields may be cleared) and the
// detail's item check before a post (EmGravacao: the zero messages are shown
// and the ICMS and IPI rules clear no field). Each shows its own message and
// returns false when it refuses; the caller decides what a refusal means.
namespace korva::itens_entrada {

// The value edit follows its release box; true.
bool LiberaCampoImposto(const CampoImposto& valor, platform::ui::DBCheckBox* caixa);
// A computed value (ISS): its box only with base and rate above zero; true.
bool LiberaCampoValorImposto(const CampoImposto& base, const CampoImposto& aliquota, const CampoImposto& valor,
                             platform::ui::DBCheckBox* caixa);

bool ValidaTributacaoICMS(const QString& Situacao, bool EmGravacao, const CampoImposto& aliquota,
                          double NotaTransferenciaIcms, const CampoImposto& valor, platform::ui::DBCheckBox* caixa,
                          const QString& CategoriaEntrada, double PossuiRegimeEspecial);
bool ValidaTributacaoIPI(const QString& Situacao, bool EmGravacao, const CampoImposto& aliquota,
                         const CampoImposto& valor, platform::ui::DBCheckBox* caixa);
bool ValidaTributacaoPISCOFINS(const QString& Situacao, bool EmGravacao, const CampoImposto& aliquotaPis,
                               const CampoImposto& valorPis, const CampoImposto& aliquotaCofins,
                               const CampoImposto& valorCofins, platform::ui::DBCheckBox* caixaPis,
                               platform::ui::DBCheckBox* caixaCofins);

bool ValidaCFOPEntrada(const QVariant& NaturezaOperacao);
// The credit type (base) allowed for the CFOP: its description goes into
// Descricao (emptied when refused).
bool ValidaTipoCreditoCFOP(platform::db::Field* Descricao, const QVariant& NaturezaOperacao,
                           const QVariant& TipoCredito);
bool ValidaBaseCreditoCFOP(platform::db::Field* Descricao, const QVariant& NaturezaOperacao,
                           const QVariant& BaseCredito);
// An individual supplier only with a PIS/COFINS situation that allows it.
bool ValidaPISCOFINSPessoaFisica(const QString& Situacao, const QVariant& CodigoFornecedor);

// ICMS under a special regime with relief: the ICMS left and the relieved
// amount, each to the cent with ties to even, in extended precision.
void CalculaIcmsDesonerado(double& ValorIcms, double& ValorDesonerado, double Base, double AliquotaIcms,
                           double AliquotaDesoneracao);

}  // namespace korva::itens_entrada
