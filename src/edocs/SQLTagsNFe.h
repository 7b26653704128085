#pragma once

#include <QString>
#include <QStringList>

// The NF-e tag queries: each column's alias is the field's TX2 name (tag,
// "_", the layout's identifier); the last column is the key that opens the
// row's sub-queries and writes nothing.
namespace korva::edoc::sql {

// :id_nota, :AMBIENTE, :hashCSRT, :existeCST900, :existeCST51,
// :existeCSTMonofasica, :impressora_edoc
QString TagsNFe();
QString ExisteCST();             // :id_nota (EXISTE_CST900, EXISTE_CST51, EXISTE_MONOFASICA)
// The nine referenced-document queries (:id_nota), in the builder's order.
QStringList TagsNFeReferencias();
QString TagsNFeFatura();         // :id_nota, :ambiente
QString TagsNFeDuplicatas();     // :id_nota
QString TagsNFeExportacao();     // :id_nota
QString ObsCont();               // :id_nota
QString TagsNFeAutorizaXML();    // :id_nota
QString TagsNFeItem();           // :id_nota_fiscal, :MODELO_DOC, :AMBIENTE, :EMPRESA
QString GruposDosItens();       // :id_nota_fiscal (item, has DI, export, fuel)
QString TagsNFeItemDI();         // :id_item_nota
QString TagsNFeItemDIAdicoes();  // :id_item_nota_di
QString TagsNFeItemExportacao();
QString DetExportIndireta();     // :id_item_nota
QString BuscaDrawBack();         // :id_item_nota
QString OrigemCombustivel();     // :id_item_nota
QString TagsNFePagamentoCartao();  // :id_nota, :indicador, :cnpj_intermediador, :nt_110, :nt_120
QString ParteNFe();              // :id_nota, :indicador, :cnpj_intermediador, :nt_110, :nt_120
QString ParteYB();               // :indicador, :cnpj_intermediador, :perfil
QString EmailsNFe();             // :id_nota
QString CategoriaNotaEntrada();  // :id_nota

}  // namespace korva::edoc::sql
