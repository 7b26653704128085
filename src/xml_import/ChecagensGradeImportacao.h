#pragma once

#include <QString>
#include <optional>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/PesquisasImportacao.h"

namespace korva::xml {

// What the direction of a row's entry CFOP is judged by.
struct DirecaoCfop {
    bool documentoNFe = true;
    QString cfopDe, cfopPara;
    QString ufOrigem, ufDestinatario;  // CT-e: the issuer's state and the recipient's
    bool excecaoInterestadual = false; // the category carries interstate freight in the recipient's state
};

// The text refusing an entry CFOP that points the wrong way ("O CFOP informado
// ..."); none when it may be used. The older window judges every document by
// the supplier's CFOP alone.
std::optional<QString> ErroDirecaoCfop(VersaoImportacao versao, const DirecaoCfop& direcao);

// Whether the entry CFOP is one the row may take: the NF-e's rule by the
// supplier's CFOP, else the natures of the supplier's side of the state line,
// any entry nature where the category's state exception applies (newer window).
bool CfopEntradaPermitido(platform::db::Database& banco, const EstadoPesquisa& estado, const QString& cfopPara);

enum class ImpostoSituacao { Icms, Ipi, PisCofins };

// The tax type of an entry situation; none when it is not registered.
std::optional<QString> TipoTributacaoSituacao(platform::db::Database& banco, ImpostoSituacao imposto,
                                              const QString& codigo);

// "ICMS inválido." and its twins.
QString MensagemSituacaoInvalida(ImpostoSituacao imposto);

// The rates a PIS/COFINS entry situation sets: non-cumulative, else
// cumulative, else none for a taxed situation and 0 for the others.
struct AliquotasPisCofins {
    std::optional<platform::Decimal> pis, cofins;
};
std::optional<AliquotasPisCofins> LeSituacaoPisCofins(platform::db::Database& banco, const QString& codigo);

// The text refusing an ICMS base reduction for the row's ICMS situation;
// none when "020" or "070".
std::optional<QString> ErroReducaoIcms(const QString& icmsPara);

// Whether the "% Redução" column applies to the supplier's ICMS situation: a
// taxed situation (type 1) with a reduction type.
bool ReducaoIcmsPermitida(platform::db::Database& banco, const QString& icmsDe);

// The key of the company's own storage remittance to the supplier, of that
// number and carrying the material; none when there is no such invoice or a
// value is no number.
std::optional<qint64> NotaRemessaDoFornecedor(platform::db::Database& banco, qint64 codigoFornecedor,
                                              const QString& codigoMaterial, const QString& notaRemessa);

// Stock quantity of an item: the XML quantity times the unit factor, to 3
// decimals with halves to even.
platform::Decimal QuantidadeConvertida(const platform::Decimal& fator, const platform::Decimal& quantidade);

// Whether the material has stock records in the warehouse.
bool MaterialNoAlmoxarifado(platform::db::Database& banco, const platform::Decimal& codigoMaterial,
                            const platform::Decimal& codigoAlmoxarifado);
QString MensagemAlmoxarifadoNaoPermitido(const platform::Decimal& codigoAlmoxarifado,
                                         const platform::Decimal& codigoMaterial);

}  // namespace korva::xml
