#pragma once

#include "platform/core/Decimal.h"
#include "src/records/tabela/TabelaRegistro.h"

#include <QDate>
#include <QString>

#include <optional>
#include <variant>

namespace platform::db {
class Transaction;
class UpdateSQL;
}  // namespace platform::db

// The items of an incoming invoice (korva_mat.item_entrada): the typed row
// of the columns the system writes, the only statements that insert, change
// or delete an item, and the item's unit costs.
namespace korva::registros {

using Inteiro = std::optional<qint64>;
using Numero = std::optional<platform::Decimal>;

// An item row: an empty optional, text or date is a column left empty.
struct LinhaItemEntrada {
    Inteiro sequencialItemEntrada, sequencialNotaEntrada, sequencialMaterial, codigoMaterial, codigoAlmoxarifado,
        codigoNaturezaOperacao;
    // Quantities: bought (purchase unit), in units, in stock unit, per box.
    Numero quantidadeConversao, quantidadeUnd, quantidade, quantidadeCaixa;
    QString unidadeEntrada, codigoUnidadeMedida;
    Numero valorUnitarioItem, valorMercadoria, valorTotal, valorUnitario;
    Numero percentualDescontoItem, valorDescontoItem;
    Inteiro naoConsideraDesconto;
    // Shares of the invoice's discount and expenses, and the freight.
    Numero descontoNota, despesasAcessorias, acrescimoNota, valorFrete;
    // ICMS, under substitution, and retained ST.
    QString codigoSituacaoTributaria;
    Numero icms, reducaoIcms, baseCalculoIcms, valorIcmsNfe, icmsDiferido, valorIcmsDestacadoNfe;
    Inteiro creditaIcms;
    Numero baseCalculoIcmsSt, aliquotaIcmsSt, aliquotaReducaoIcmsSt, valorIcmsSt;
    Inteiro formatoIcmsStRetido, creditaIcmsSt;
    Numero baseCalculoIcmsStRetido, aliquotaIcmsStRetido, aliquotaRedIcmsStRetido, valorIcmsStRetido;
    // IPI.
    QString situacaoTributariaIpi;
    Numero ipi, baseCalculoIpi, valorIpi, valorIpiNfe;
    Inteiro destacaIpiBaseCalculoIcms, creditaIpi;
    // PIS and COFINS.
    QString situacaoTributariaPis, situacaoTributariaCofins;
    Numero aliquotaPercentualPis, aliquotaPercentualCofins, aliquotaPis, aliquotaCofins, baseCalculoPis,
        baseCalculoCofins, valorPisNfe, valorCofinsNfe, creditoPresumidoPisCofins;
    Inteiro creditaPis, creditaCofins, codigoBaseCredito, codigoTipoCredito;
    // ISS and DIFAL.
    Numero aliquotaIss, baseCalculoIss, valorIss;
    Numero diferencialAliquota, baseDiferencialAliquota, valorDiferencialAliquota, aliquotaIcmsInterno,
        difalValorCombatePobreza, aliquotaEstadoOrigem;
    Inteiro creditaDiferencialAliquota;
    // Import declaration.
    Numero valorImpostoImportacao, baseCalculoImportacao, despesasAduaneiras, iof;
    Inteiro tipoDi, idEntidadeExportador;
    QString numeroDi, ufDesembaraco, localDesembaraco;
    QDate dataRegistroDi, dataDesembaraco;
    // Typed by hand, and the tax values released for typing.
    Inteiro tributacaoAlteradaManual, liberadoValorIcmsNfe, liberadoValorIpiNfe, liberadoValorPisNfe,
        liberadoValorCofinsNfe, liberadoValorIss;
    // Direct application, CIAP of the asset, notes printed in the books.
    Inteiro aplicacaoDireta, gerarCiapBem, numeroParcelaCiapBem, imprimeObsLivros;
    Numero valorBaseCiapBem, valorOriginalCiapBem;
    QString imprimeObsCstIcmsNota;
    Numero imprimeObsAliquotaIcms, imprimeObsAliquotaReducao, imprimeObsBaseCalculoIcms, imprimeObsValorIcms;
    Inteiro sequencialNotaSaida, operacaoStDief;
    // The automatic entry tax rules applied, the price-list base, the relief.
    Inteiro idParametroImpEntIcms, idParametroImpEntIpi, idParametroImpEntPiscofins, modalidadeIcms;
    Numero valorUnitarioPauta, aliquotaDesoneracao, valorDesoneracao;
    Inteiro liberaValorDesoneracao;
    // Deductions from the PIS/COFINS bases.
    Inteiro possuiExcecaoBasePisCofins, deduzIcmsBasePis, deduzIcmsBaseCofins, deduzFecpBasePis,
        deduzFecpBaseCofins;
    Inteiro prevPossuiContribuicao, codigoTipoImposto, codigoTipoServico;
    QString detalhes, utilizacao, ivaInciso, ivaCaixa;
    // As the electronic document gives them.
    Numero percentualDesconto, percentualAcrescimo, valorDesconto, valorAcrescimo, aliquotaIcmsNfe, aliquotaIpiNfe;
    QString situacaoTributariaIcms;
    // ICMS ST modality, DIFAL split between the states, ICMS relief reason.
    Inteiro modalidadeIcmsSt, liberaBaseDifAliquota, motivoDesoneracaoIcms, possuiResolucaoIcmsSefaz;
    QString formaCalculoDifal, codAjusteIcmsDesonerado;
    Numero difalBaseIcmsDestino, difalAliquotaIcmsDestino, difalValorIcmsDestino, difalAliquotaReducaoDestino,
        difalPercentualPartilha, difalPercentualPobreza, difalValorIcmsInicio, difalAliquotaInterestadual;
    // What the material brings.
    Inteiro idClassificacaoFiscal;
    QString ncm, codigoMaterialFornecedor;
    // Social-security withholding.
    Numero prevBaseCalculo, prevAliquota, prevRetencaoPrincipal, prevRetencaoSubcontratado, prevValorProcessoPrincipal,
        prevTotalPrincipal, prevBase15Anos, prevBase20Anos, prevBase25Anos, prevAliquota15Anos, prevAliquota20Anos,
        prevAliquota25Anos, prevRetencaoAdicional, prevValorProcessoAdicional, prevTotalAdicional, prevTotalGeral;
    Inteiro liberaRetencaoPrincipal, liberaRetencaoAdicional;
    // The asset the item brings in or returns.
    Inteiro codigoBemInicial, codigoBem, idBem, idCategoriaBem, idMarcaBem, idModeloBem, codigoObjetoCustoBem,
        idLocalBem, idAgregado;
    QString descricaoBem, complementoBem, numeroSerieBem, responsavelBem, observacaoLocalBem;
    Numero taxaDepreciacaoBem, vidaUtilBem, valorBaseDepreciacaoBem, valorDepreciacaoAcumulada;
    // The import intermediary.
    QString numeroAcdraw;
    Inteiro tpviaTransporteIntermediario, importTipoIntermediador, importIdEntidadeInter;
    Numero importValorAdicionalRenov;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;
};

// Sets the column named `coluna` (any case) of the row, converting the value
// to the column's kind; an unknown column or a value of another kind that
// does not convert (a text that is no number, a fraction for a whole
// number) raises.
void DefineColuna(LinhaItemEntrada& linha, const QString& coluna, const ValorColuna& valor);

// Columns an insert takes from the registers instead of the row.
struct ColunasDoCadastro {
    // The credit type and base of the item's nature of operation.
    bool creditoDaNatureza = false;
    // Whether the material's IPI goes into the ICMS base.
    bool destaqueIpiDoMaterial = false;
};

// Inserts the row (key and invoice required): the columns it holds, plus
// those taken from the registers.
void InsereItemEntrada(platform::db::Transaction& transacao, const LinhaItemEntrada& linha,
                       ColunasDoCadastro doCadastro = {});

// Deletes the item as the window read it: one another session changed since
// (`versaoLida`, its VERSAO_REGISTRO then) is refused.
void ExcluiItemEntrada(platform::db::Transaction& transacao, qint64 sequencialItemEntrada, qint64 versaoLida);

// The detail's Upd_Item_Entrada, edited by the item form, keyed by the old
// SEQUENCIAL_ITEM_ENTRADA. Quantities, values, ICMS, IPI, their credit flags,
// the released flags and the relief are never stored empty; the released
// flags come from the form's fields LIBERADO_*1.
void PreparaAtualizacaoItemEntrada(platform::db::UpdateSQL& atualizacao);

// An item's share of the invoice's discount and expenses.
struct RateioItem {
    platform::Decimal descontoNota;
    platform::Decimal despesasAcessorias;
};
// Its ICMS on that share.
struct IcmsItem {
    platform::Decimal aliquota, reducao, baseCalculo, valor;
};

// The item, read with the share `lido`, takes the share `novo` and its ICMS;
// its taxes are computed again from then on (nothing typed by hand, nothing
// released) and its cost split follows the change of share.
void AtualizaRateioItem(platform::db::Transaction& transacao, qint64 sequencialItemEntrada, const RateioItem& lido,
                        const RateioItem& novo, const IcmsItem& icms);

// The rounding remainder of the invoice's discount and expenses added to one
// of its items.
void SomaRestoRateioItem(platform::db::Transaction& transacao, qint64 sequencialItemEntrada,
                         qint64 sequencialNotaEntrada, const RateioItem& resto);

// The unit cost of each item of the invoice again under an invoice discount:
// its material's cost over its own quantity in units (0 counts as 1).
void AtualizaValorUnitarioComDesconto(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                                      const platform::Decimal& desconto, const platform::Decimal& totalProdutos);

// The average unit cost of each item of the invoice from the header's
// discounts and products, over the stock quantity of its material.
void AtualizaCustoMedioItens(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada);

// One item's unit cost.
void AtualizaValorUnitario(platform::db::Transaction& transacao, qint64 sequencialItemEntrada,
                           const platform::Decimal& valorUnitario);

// What an item's unit cost brings along when it is worked out again outside
// the item form: the DIFAL it took and the depreciation base of its asset.
struct CustoItemRecalculado {
    platform::Decimal valorUnitario;
    QString formaCalculoDifal;
    std::optional<platform::Decimal> baseDiferencialAliquota, valorDiferencialAliquota, valorBaseDepreciacaoBem;
};
void AtualizaCustoItemRecalculado(platform::db::Transaction& transacao, qint64 sequencialItemEntrada,
                                  const CustoItemRecalculado& custo);

}  // namespace korva::registros
