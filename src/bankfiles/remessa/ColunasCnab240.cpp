#include "src/bankfiles/remessa/ColunasCnab240.h"

#include "host/host_api.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/TextoRemessa.h"

namespace korva::remessa {

void LeiauteCnab240ComColunas::IniciaGravacao()
{
    // The item query keeps its fields when each batch reopens it.
    item_ = ColunasItemRemessa(Execucao().Itens());
    parametro_ = ColunasParametroRemessa(Execucao().Envio().Q_Parametro());
}

void LeiauteCnab240ComColunas::GravaHeaderLote()
{
    const auto& lote = Execucao().Envio().Q_Lote();
    numeroLote_ = lote.FieldByName("NUMERO_LOTE")->AsString();
    modalidadeLote_ = lote.FieldByName("MODALIDADE_PAGAMENTO")->AsString();
    finalidadeLote_ = lote.FieldByName("FINALIDADE_DOC")->AsString();
    GravaHeaderDoLote();
}

QString LeiauteCnab240ComColunas::QuantidadeLotes() const
{
    return Execucao().Envio().Q_Lote().FieldByName("QTDE_LOTES")->AsString();
}

QString LeiauteCnab240ComColunas::InicioDetalhe(const QString& banco, const QString& letra) const
{
    RegistroRemessa r;
    r.N(banco, 3).N(numeroLote_, 4).N(QStringLiteral("3"), 1).N(QString::number(SequenciaDetalhe()), 5).A(letra, 1);
    return r.Texto();
}

}  // namespace korva::remessa
