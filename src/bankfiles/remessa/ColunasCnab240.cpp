/*
 * Builds the record parts that the CNAB 240 layouts on this class have in common, and keeps the
 * columns and batch values they read. IniciaGravacao has to run first, since the columns point to
 * no field until then; GravaHeaderLote then stores the batch's values before handing over to the
 * layout's GravaHeaderDoLote. Detail, header and trailer builders take the batch number from that
 * stored copy. Most return only the start of a record, which the layout completes.
 */
#include "src/bankfiles/remessa/ColunasCnab240.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Formatacao.h"

namespace korva::remessa {

void LeiauteCnab240ComColunas::IniciaGravacao()
{
    // The item query keeps its fields when each batch reopens it.
    item_ = ColunasItemRemessa(Execucao().Itens());
    // Replaces the empty columns the object was constructed with; reading Parametro() earlier
    // would go through a null field pointer.
    parametro_ = ColunasParametroRemessa(Execucao().Envio().Q_Parametro());
}

void LeiauteCnab240ComColunas::GravaHeaderLote()
{
    // Stored before the layout's own header code runs, because InicioHeaderLote uses these values.
    // They stay in place until the next batch header.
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
    // 3 + 4 + 1 + 5 + 1 = 14 positions, so the layout's segment data begins at position 15.
    r.N(banco, 3).N(numeroLote_, 4).N(QStringLiteral("3"), 1).N(QString::number(SequenciaDetalhe()), 5).A(letra, 1);
    return r.Texto();
}

QString LeiauteCnab240ComColunas::InicioHeaderLote(const QString& banco, const QString& versaoLote) const
{
    RegistroRemessa r;
    r.A(banco, 3)
        .N(numeroLote_, 4)
        .A(QStringLiteral("1"), 1)
        .A(QStringLiteral("C"), 1)
        .N(finalidadeLote_, 2)
        .N(modalidadeLote_, 2)
        .A(versaoLote, 3)
        .X(1);
    return r.Texto();
}

void LeiauteCnab240ComColunas::GravaTrailerLotePadrao(const QString& banco)
{
    // The widths add up to 240, a whole record: 3 + 4 + 1 + 9 + 6 + 18 + 18 + 6 + 165 + 10.
    // Changing one means adjusting another.
    RegistroRemessa r;
    r.A(banco, 3)
        .N(numeroLote_, 4)
        .A(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(RegistrosLote()), 6)
        .N(FormataCentavos(SomaLote(), 18), 18)
        .N(QString(), 18)
        .N(QString(), 6)
        .X(165)
        .X(10);
    Registra(r.Texto());
}

QString LeiauteCnab240ComColunas::ReceitaEPercentualDarfSimples(std::int64_t valorPago) const
{
    // Zero is refused because the revenue is the divisor below; a null column also reads as 0 and
    // ends here.
    const std::int64_t receita = item_.ValorReceitaBrutaAcumulada.Centavos();
    if (receita == 0)
        throw platform::Exception(QStringLiteral("O item ") + item_.SequencialItemPagamento.Texto()
                                  + QStringLiteral(" não tem a receita bruta acumulada do DARF simples."));
    // The factor 10000 gives hundredths of a percent, rounded to a whole number. Paid 600.00 of
    // 10000.00 is 60000 * 10000 / 1000000 = 600, that is 6.00%.
    const platform::Decimal percentual =
        platform::Decimal::FromCents(valorPago * 10000)
            .Divide(platform::Decimal::FromCents(receita), 0, platform::Rounding::HalfAwayFromZero);
    RegistroRemessa r;
    // ToCents multiplies the whole number by 100, so the division brings it back: 600 becomes
    // 60000 and then 600 again.
    r.N(FormataCentavos(receita, 15), 15).N(FormataCentavos(percentual.ToCents() / 100, 7), 7);
    return r.Texto();
}

QString LeiauteCnab240ComColunas::InicioTrailerArquivo(const QString& banco) const
{
    RegistroRemessa r;
    r.A(banco, 3)
        .A(QStringLiteral("9999"), 4)
        .A(QStringLiteral("9"), 1)
        .X(9)
        .N(QuantidadeLotes(), 6)
        .N(FloatToStr(QuantidadeRegistros()), 6);
    return r.Texto();
}

}  // namespace korva::remessa
