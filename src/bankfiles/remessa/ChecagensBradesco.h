#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

namespace platform::db {
class DataSet;
class Field;
}  // namespace platform::db

// The item checks bank 237's layouts (CNAB 240 and PagFor) share: the payee's
// bank and account by modality, the boleto of modality "31" and the title
// number of modality "01".
namespace korva::remessa {

struct CamposChecagemBradesco {
    using F = const platform::db::Field*;
    F Tipo, Modalidade, BancoFornecedor, Agencia, DigitoAgencia, Conta, DigitoConta, Carteira, NossoNumero,
        TipoDocumento, NumeroTitulo, CampoLivre, DigitoCodigoBarra, CodigoIndice, FatorVencimento;

    static CamposChecagemBradesco Resolve(const platform::db::DataSet& itens);
};

// Checks the current item; Transferencias are the layout's DOC/TED
// modalities, which need the payee's bank, agency and account. Each failure
// goes to Rejeita, in the layouts' order.
void ChecaItemBradesco(const CamposChecagemBradesco& campos, std::initializer_list<const char*> transferencias,
                       const std::function<void(const QString&)>& rejeita);

}  // namespace korva::remessa
