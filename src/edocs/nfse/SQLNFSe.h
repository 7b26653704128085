#pragma once

#include <QString>

// The tag queries of a service invoice's RPS, all bound to :id_nota. The
// column aliases are the tag names; the last column is the key and makes no
// tag.
namespace korva::edoc::nfse::sql {

// Standard layout, one row per invoice, the service items summed into one
// service; also bound to :DADOSIMPRESSAO (the print data, a blank when none).
QString TagsNFSe();
// The one-city layout's RPS row; :DADOSIMPRESSAO null when there is none.
QString TagsNFSeBirigui();
// The invoice's receivable titles: numero, vencimento, valor.
QString FaturaNFSe();
// The service items in item order: quantidade, descricao, codatividade,
// valor_unitario, aliquota.
QString ItensNFSeBirigui();
// One row per receivable title with what the print data reads: numero,
// vencimento, valor, numero_maior, total, extenso, endereco_cobranca, endereco.
QString DadosImpressaoNFSe();
// The user's preference row (utiliza_impressao_edoc, impressora).
QString PreferenciaImpressaoNFSe();

}  // namespace korva::edoc::nfse::sql
