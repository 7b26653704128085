/*
 * Writes a payment file batch by batch, reopening the item query for the purpose and modality of
 * each batch row. GravaRegistros sets the order and counts the file header and the trailers; the
 * layout counts its batch headers and details through ContaHeaderLote and ContaDetalhe and adds
 * the amounts itself. The counters are shared with the layout as protected fields, so both sides
 * must keep to this split or a record is counted twice or not at all.
 */
#include "src/bankfiles/remessa/LotesCnab240.h"

#include "host/host_api.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"

namespace korva::remessa {

void LeiauteCnab240PorLotes::GravaRegistros(ExecucaoRemessa& execucao)
{
    execucao_ = &execucao;
    sequencia_ = 0;
    registrosLote_ = 1;
    somaLote_ = 0;
    valorGerado_ = 0;
    quantidadeRegistros_ = 0;
    quantidadeControle_ = 0;
    PublicaContagens();

    auto& envio = execucao.Envio();
    parametro_ = ColunasParametroRemessa(envio.Q_Parametro());
    auto& lote = envio.Q_Lote();
    lote.Close();
    lote.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        ->SetAsFloat(envio.Q_Pagamento().FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))->AsFloat());
    lote.Open();
    numeroLote_ = Coluna(lote, "NUMERO_LOTE");
    modalidadeLote_ = Coluna(lote, "MODALIDADE_PAGAMENTO");
    finalidadeLote_ = Coluna(lote, "FINALIDADE_DOC");
    quantidadeLotes_ = Coluna(lote, "QTDE_LOTES");

    bool cabecalhoGravado = false;
    for (lote.First(); !lote.Eof(); lote.Next()) {
        if (!cabecalhoGravado) {
            GravaHeaderArquivo();
            cabecalhoGravado = true;
            ++quantidadeControle_;
            ++quantidadeRegistros_;
        }
        IniciaLote();
        const QString modalidade = ModalidadeLote();
        const QString finalidade = FinalidadeLote();
        // Purpose and modality are bound as parameters, and both must be set because both
        // conditions name one.
        execucao.ReabreItens({QStringLiteral("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC"),
                              QStringLiteral("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ")},
                             [&](platform::db::Query& itens) {
                                 itens.ParamByName(QStringLiteral("FINALIDADE_DOC"))->SetAsString(finalidade);
                                 itens.ParamByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->SetAsString(modalidade);
                             });
        auto& itens = execucao.Itens();
        // The columns are taken again for each batch, after the reopening, so that Item() reads
        // from the query as it now stands.
        item_ = ColunasItemRemessa(itens);
        // Only the reset is done here: the layout raises the sequence before it builds a detail,
        // as neither InicioDetalhe nor ContaDetalhe does.
        sequencia_ = 0;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            GravaItem();
            PublicaContagens();
        }
        GravaTrailerLote();
        ++quantidadeRegistros_;
        ++quantidadeControle_;
        registrosLote_ = 1;
        somaLote_ = 0;
        PublicaContagens();
    }
    // Counted ahead of the write so that the file trailer includes itself in the total it carries.
    ++quantidadeRegistros_;
    ++quantidadeControle_;
    PublicaContagens();
    GravaTrailerArquivo();
}

void LeiauteCnab240PorLotes::Registra(const QString& registro) { execucao_->Grava(registro); }

// The widths 3, 4, 1, 5 and 1 fill the first 14 positions; the caller appends the rest of the
// record.
QString LeiauteCnab240PorLotes::InicioDetalhe(const QString& banco, const QString& letra) const
{
    RegistroRemessa r;
    r.N(banco, 3).N(NumeroLote(), 4).N(QStringLiteral("3"), 1).N(QString::number(sequencia_), 5).A(letra, 1);
    return r.Texto();
}

// Left to the layout because a batch header may be written with the first item, after IniciaLote
// has returned.
void LeiauteCnab240PorLotes::ContaHeaderLote()
{
    ++registrosLote_;
    ++quantidadeControle_;
    ++quantidadeRegistros_;
}

void LeiauteCnab240PorLotes::ContaDetalhe()
{
    ++registrosLote_;
    ++quantidadeRegistros_;
    ++execucao_->Estado().QuantidadeTitulosGerados;
}

void LeiauteCnab240PorLotes::PublicaContagens()
{
    auto& senha = execucao_->Senha();
    senha.SetQuantidadeRegistrosGerados(quantidadeRegistros_);
    senha.SetQuantidadeRegistrosControle(quantidadeControle_);
    execucao_->DefineValorGerado(valorGerado_);
}

}  // namespace korva::remessa
