/*
 * Builds the N, O and W records of a payment as fixed-width text, taking the prepared gross
 * amount, dates and reference from the item and the rest from its database fields. SegmentoN and
 * SegmentoO append fields to a RegistroRemessa in file order and put the item's opening in front,
 * while SegmentoN leaves positions 111-230 to BlocoTributo. SegmentoW hands its values to
 * CorpoSegmentoW. The order and widths of the calls are the layout itself, so one changed width
 * moves everything after it.
 */
#include "src/bankfiles/remessa/ItemBradescoCNAB240.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/SegmentoFgts.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Texto.h"

namespace korva::remessa::bradesco240 {

namespace {

QString Data(const platform::db::Field* campo) { return DataDDMMAAAA(DataDoCampo(*campo)); }
// Separators are dropped before the cut, so they use up no places: "12.345-6" with quantidade 8
// gives "123456", which N then fills to "00123456".
QString Digitos(const platform::db::Field* campo, int quantidade)
{
    return Copia(SomenteNumeros(RemoveAcentos(campo->AsString())), 1, quantidade);
}

// The tax block of positions 111-230 by the batch's modality.
void BlocoTributo(RegistroRemessa& r, const ItemEmGravacao& item)
{
    const CamposItem& c = item.Campos;
    const QString& modalidade = item.Modalidade;
    const std::int64_t bruto = item.Valores.Bruto;
    const std::int64_t multa = CentavosDoCampo(*c.Valores.Multa);
    const std::int64_t mora = CentavosDoCampo(*c.Valores.ValorMora);
    // The two amounts share one field in modalities 16 and 18 and in the final branch. They are
    // added before the conversion to cents; modality 21 writes mora alone and modality 17 writes
    // OutrasEntidades alone.
    const std::int64_t moraEOutras = (ValorDoCampo(*c.Valores.ValorMora) + ValorDoCampo(*c.OutrasEntidades)).ToCents();
    const QString exercicio = c.Exercicio->AsString();

    // These 22 characters are common to all modalities, so each branch below must add exactly 98
    // to fill the block's 120. N and A never cut, which is why longer texts go through Copia
    // first.
    r.A(Copia(c.CodigoReceita->AsString(), 1, 6), 6)
        .N(Copia(c.TipoContribuinte->AsString(), 1, 2), 2)
        .N(Copia(SomenteNumeros(c.IdContribuinte->AsString()), 1, 14), 14);
    if (modalidade == QStringLiteral("16")) {
        r.A(Copia(modalidade, 1, 2), 2)
            .N(Copia(exercicio, 1, 8), 8)
            .A(Copia(c.NumeroReferencia->AsString(), 1, 17), 17)
            .N(FormataCentavos(bruto, 15), 15)
            .N(FormataCentavos(multa, 15), 15)
            .N(FormataCentavos(moraEOutras, 15), 15)
            .N(Data(c.VencimentoSemFormato), 8)
            .X(18);
    } else if (modalidade == QStringLiteral("17")) {
        // 2 + 6 + 15 + 15 + 15 + 45 = 98; the empty value given to N becomes fifteen zeros.
        r.A(Copia(modalidade, 1, 2), 2)
            .N(Copia(exercicio, 1, 6), 6)
            .N(FormataCentavos(bruto, 15), 15)
            .N(FormataCentavos(CentavosDoCampo(*c.OutrasEntidades), 15), 15)
            .N(QString(), 15)
            .X(45);
    } else if (modalidade == QStringLiteral("18")) {
        const std::int64_t receitaBruta = CentavosDoCampo(*c.ReceitaBruta);
        // The rate below is worked out from the gross and this revenue, so a zero is refused
        // first. The exception passes through SegmentoN, which then returns no record for the
        // item.
        if (receitaBruta == 0)
            throw platform::Exception(QStringLiteral("DARF Simples sem receita bruta acumulada (item %1).")
                                          .arg(item.Referencia()));
        r.A(Copia(modalidade, 1, 2), 2)
            .N(Copia(exercicio, 1, 8), 8)
            .N(FormataCentavos(receitaBruta, 15), 15)
            .N(FormataCentavos(AliquotaDarfSimples(bruto, receitaBruta), 7), 7)
            .N(FormataCentavos(bruto, 15), 15)
            .N(FormataCentavos(multa, 15), 15)
            .N(FormataCentavos(moraEOutras, 15), 15)
            .X(21);
    } else if (modalidade == QStringLiteral("21")) {
        // Unlike the other branches, this one writes no modality code and opens with
        // InscricaoEstadual.
        r.N(Digitos(c.InscricaoEstadual, 8), 8)
            .N(Digitos(c.NumeroTitulo, 16), 16)
            .N(FormataCentavos(bruto, 15), 15)
            .N(QString(), 15)
            .N(FormataCentavos(mora, 15), 15)
            .N(FormataCentavos(multa, 15), 15)
            .N(Data(c.VencimentoSemFormato), 8)
            .N(Copia(exercicio, 1, 6), 6);
    } else {
        // Any modality not named above lands here, an unexpected one included. The last two
        // amounts have 14 digits instead of 15, and the single blank completes the 98.
        r.N(Copia(modalidade, 1, 2), 2)
            .N(Data(c.VencimentoSemFormato), 8)
            .N(Digitos(c.InscricaoEstadual, 12), 12)
            .N(Digitos(c.DividaAtiva, 13), 13)
            .N(Copia(exercicio, 1, 6), 6)
            .N(Digitos(c.ParcelaNotificacao, 13), 13)
            .N(FormataCentavos(bruto, 15), 15)
            .N(FormataCentavos(moraEOutras, 14), 14)
            .N(FormataCentavos(multa, 14), 14)
            .X(1);
    }
}

}  // namespace

// The fields before the block take 96 characters after the 14 of the opening, which puts the gross
// at 96-110, where RegrasBradesco reads it back. The reference is not cut here, so it must already
// fit in 20.
QString SegmentoN(const ItemEmGravacao& item)
{
    const CamposItem& c = item.Campos;
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .A(item.Referencia(), 20)
        .X(20)
        .A(MaiusculoSemAcento(Copia(c.NomeContribuinte->AsString(), 1, 30)), 30)
        .N(DataDDMMAAAA(item.DataPagamento), 8)
        .N(FormataCentavos(item.Valores.Bruto, 15), 15);
    BlocoTributo(r, item);
    r.X(10);
    return item.Inicio(u'N') + r.Texto();
}

// The gross starts at 108 because 14 + 1 + 2 + 44 + 30 + 8 + 8 = 107 characters precede it;
// RegrasBradesco reads it from there, so both places change together.
QString SegmentoO(const ItemEmGravacao& item)
{
    const CamposItem& c = item.Campos;
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .A(SemAcentoMaiusculo(Copia(c.CodigoBarraBoleto->AsString(), 1, 44)), 44)
        .A(MaiusculoSemAcento(Copia(c.RazaoFavorecido->AsString(), 1, 30)), 30)
        .N(Data(c.VencimentoBoleto), 8)
        .N(Data(c.PagamentoBoleto), 8)
        .N(FormataCentavos(item.Valores.Bruto, 15), 15)
        .A(item.Referencia(), 20)
        .A(Copia(c.NossoNumero->AsString(), 1, 20), 20)
        .X(68)
        .X(10);
    return item.Inicio(u'O') + r.Texto();
}

// The six values are matched by position alone, so their order must stay that of CorpoSegmentoW's
// parameter.
QString SegmentoW(const ItemEmGravacao& item)
{
    const CamposItem& c = item.Campos;
    return item.Inicio(u'W')
           + CorpoSegmentoW({c.CodigoReceita->AsString(), c.TipoContribuinte->AsString(), c.IdContribuinte->AsString(),
                             c.IdFgts->AsString(), c.NumeroLacre->AsString(), c.DigitoLacre->AsString()});
}

}  // namespace korva::remessa::bradesco240
