// Bar codes, typeable lines and PIX keys as a reader or a user types them:
// every check answers with a refusal or a value, never a crash, a throw or
// a value the layout does not hold. The first bytes choose the layout's
// fields and the key's type; the rest is the text.
#include "fuzz/FuzzText.h"
#include "src/payables/ChavePix.h"
#include "src/payables/CodigoBarraArrecadacao.h"
#include "src/payables/CodigoBarraBoleto.h"
#include "src/payables/CorteCodigoBarra.h"

#include <QDate>

using namespace korva::titulo_pagar;

namespace {

const char* const kColunas[] = {"VALOR_DOCUMENTO", "NOSSO_NUMERO", "CODIGO_BANCO", "FATOR_VENCIMENTO"};

void ConfereCorte(const QString& texto, const QList<CampoLeiauteBoleto>& campos, LeiauteBoleto leiaute)
{
    // VALOR_DOCUMENTO is left out of this set yet is still expected as a number below, so the cut
    // must treat it as one by itself.
    const QSet<QString> numericas = {QStringLiteral("FATOR_VENCIMENTO")};
    const CorteBoleto corte = CortaCodigoBarra(texto, leiaute, campos, numericas);
    if (corte.recusa && !corte.valores.isEmpty())
        Achado("a refused cut left values", texto);
    if (corte.recusa || campos.isEmpty())
        return;
    for (const ValorCortado& valor : corte.valores) {
        const bool numerica = valor.nomeCampo == u"VALOR_DOCUMENTO" || numericas.contains(valor.nomeCampo);
        if (numerica != valor.numero.has_value())
            Achado("a column cut as the wrong kind", texto);
        if (valor.numero && valor.numero->ToString() != valor.texto)
            Achado("a number and its text disagree", texto);
    }
}

void ConfereChave(const QString& texto, TipoChavePix tipo)
{
    for (const QChar c : texto)
        (void)AceitaTeclaChavePix(tipo, c);
    const QString completa = CompletaChavePix(tipo, texto);
    (void)completa.left(TamanhoChavePix(tipo));
    // SaidaChavePix may change the string it is given, so it gets a copy and texto stays for the
    // comparison. If "ab" is accepted, it must come back as "AB".
    QString chave = texto;
    if (!SaidaChavePix(tipo, chave)) {
        if (chave != texto.toUpper())
            Achado("an accepted key changed other than in case", texto);
        const qsizetype tamanho = chave.trimmed().size();
        // Empty is let through, as are 11 and 14 characters, the lengths of a CPF and a CNPJ;
        // spaces at the ends do not count.
        if (tipo == TipoChavePix::CpfCnpj && tamanho > 0 && tamanho != 11 && tamanho != 14)
            Achado("a CPF/CNPJ key of another length accepted", texto);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho < 4)
        return 0;
    // Two fields of a layout: column, position and size each from a byte.
    QList<CampoLeiauteBoleto> campos;
    // With byte i = 77 and byte i + 2 = 60, the column is 77 % 4 = 1, NOSSO_NUMERO, the position 1
    // + 19 % 48 = 20 and the size 60 % 50 = 10. Positions run from 1 to 48 and sizes from 0 to 49,
    // so a field may reach past the text.
    for (int i = 0; i < 2; ++i)
        campos.append({QString::fromLatin1(kColunas[dados[i] % 4]), 1 + (dados[i] >> 2) % 48, dados[i + 2] % 50});
    // Byte 3 serves twice, being also the second field's size, so the two vary together.
    const auto tipo = static_cast<TipoChavePix>(dados[3] % 6);
    const QString texto = TextoDosBytes(dados + 4, tamanho - 4);

    for (const LeiauteBoleto leiaute : {LeiauteBoleto::CodigoBarra, LeiauteBoleto::LinhaDigitavel}) {
        (void)VerificaTextoBoleto(texto, leiaute);
        (void)VerificaSaidaBoleto(341, false, QStringLiteral("31"), texto, leiaute);
        ConfereCorte(texto, campos, leiaute);
    }
    const QString codigo = ConverteLinhaDigitavelCodigoBarra(texto);
    // Only texts of 47 characters or more are judged; what a shorter one converts to is left open.
    if (texto.size() >= 47 && codigo.size() != 44)
        Achado("a whole typeable line gave a bar code of another length", texto);

    TCodBarFEBRABAN registro;
    if (!ValidaCodigoBarra(texto, QDate(2026, 1, 1), registro) && registro.codigoBarra.isEmpty() && !texto.isEmpty())
        Achado("an accepted bill bar code left no code", texto);
    (void)ValidaDataCodigoBarra(texto, QDate(2026, 1, 1));
    std::array<QString, 4> blocos;
    // All four blocks are filled first because each check below gets the whole array. Past the end
    // mid gives an empty string: 30 characters make blocks of 12, 12, 6 and 0.
    for (int i = 0; i < 4; ++i)
        blocos[size_t(i)] = texto.mid(i * 12, 12);
    for (int i = 0; i < 4; ++i) {
        const SaidaBlocoLinha saida = VerificaBlocoLinha(blocos, i);
        if (saida.recusa && !saida.codigoBarra.isEmpty())
            Achado("a refused block gave a bar code", texto);
    }

    ConfereChave(texto, tipo);
    (void)TipoChavePixDoCodigo(texto);
    return 0;
}
