// The coupon cancellation, voiding and printing rules without a window.
#include "platform/core/Exceptions.h"
#include "src/edocs/nfce/RegrasCancelamentoNFCe.h"
#include "src/edocs/nfce/RegrasImpressaoNFCe.h"
#include "src/foundation/core/ArquivoTemporario.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using korva::edoc::TTipoEnvioNFCe;
namespace nfce = korva::edoc::nfce;

namespace {

// A reason typed by the user must stay inside its own field. Its '&' and '=' become %26 and %3D, a
// space becomes '+', and an accented letter is written as its UTF-8 bytes, as in %C3%A7.
TEST(FormularioCancelamentoCupom, ValoresCodificadosNaoCriamCampos)
{
    const QStringList linhas = nfce::FormularioCancelamento(
        QStringLiteral("3524"), QStringLiteral("Troca & devolução&CNPJ=1"), QStringLiteral("99888777000166"),
        QStringLiteral("lojas"));
    // The first item already holds two fields, the key and the reason, and the other items hold
    // one each. Joining the three therefore gives 3 separators.
    EXPECT_EQ(linhas, QStringList({QStringLiteral("ChaveNota=3524&Justificativa=Troca+%26+devolu%C3%A7%C3%A3o%26CNPJ%3D1"),
                                   QStringLiteral("CNPJ=99888777000166"), QStringLiteral("Grupo=lojas")}));
    // Joined as the form rule joins them: exactly four fields.
    EXPECT_EQ(linhas.join(QLatin1Char('&')).count(QLatin1Char('&')), 3);
}

TEST(FormularioInutilizacaoCupom, CamposNaOrdemComAnoDeDoisDigitos)
{
    // Only the last two digits of the year count and the leading zero is kept: 2024 gives "24" and
    // 2105 gives "05", not "5".
    EXPECT_EQ(nfce::AnoInutilizacao(QDateTime(QDate(2024, 3, 7), QTime(1, 2))), QStringLiteral("24"));
    EXPECT_EQ(nfce::AnoInutilizacao(QDateTime(QDate(2105, 1, 1), QTime())), QStringLiteral("05"));
    // The list is compared item by item, so the order of the fields is part of the check.
    EXPECT_EQ(nfce::FormularioInutilizacao(QStringLiteral("24"), QStringLiteral("1"), QStringLiteral("10"),
                                           QStringLiteral("12"), QStringLiteral("99888777000166"),
                                           QStringLiteral("Salto de numeração")),
              QStringList({QStringLiteral("Ano=24"), QStringLiteral("Serie=1"), QStringLiteral("NFIni=10"),
                           QStringLiteral("NFFin=12"), QStringLiteral("CNPJ=99888777000166"),
                           QStringLiteral("Justificativa=Salto+de+numera%C3%A7%C3%A3o")}));
}

TEST(RetornoEventoCupom, ProtocoloCodigoEORestoComSeparadores)
{
    const nfce::RetornoEvento r =
        nfce::InterpretarRetornoEvento(QStringLiteral("135240000000999|135|Evento registrado|e vinculado"), "|");
    EXPECT_EQ(r.protocolo, QStringLiteral("135240000000999"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("135"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Evento registrado|e vinculado"));
    EXPECT_EQ(r.retornoCompleto, QStringLiteral("135240000000999|135|Evento registrado|e vinculado"));
    // With no separator the whole text lands in protocolo and the other two fields stay empty. A
    // filled protocolo alone is therefore no proof that the event was registered.
    const nfce::RetornoEvento curto = nfce::InterpretarRetornoEvento(QStringLiteral("sem campos"), "|");
    EXPECT_EQ(curto.protocolo, QStringLiteral("sem campos"));
    EXPECT_TRUE(curto.codigoRetorno.isEmpty());
    EXPECT_TRUE(curto.descricaoRetorno.isEmpty());
    // Day, month and time parts are padded to two digits, so 9:05:07 reads 09:05:07.
    EXPECT_EQ(nfce::DataCancelamento(QDateTime(QDate(2024, 5, 10), QTime(9, 5, 7))), QStringLiteral("10/05/2024 09:05:07"));
}

TEST(ValidacaoInutilizacaoCupom, SoOCodigo102SemRejeicaoNemExcecaoEAceito)
{
    // Acceptance needs code 102 in the second field and a reply free of the rejection word and of
    // EXCEPTION. The rejection word counts with or without accents and in either case, so
    // "0|102|REJEICAO: duplicidade" fails despite its code. The error text is the third field, or
    // the whole reply when there is no separator.
    const struct {
        const char* resposta;
        const char* erro;  // nullptr: accepted
    } casos[] = {
        {"135240000000555|102|Inutilizacao de numero homologado", nullptr},
        {"135240000000555|102|Inutilização homologada|obs", nullptr},
        {"0|563|Rejeição: Já existe pedido de inutilização", "Rejeição: Já existe pedido de inutilização"},
        {"0|102|REJEICAO: duplicidade", "REJEICAO: duplicidade"},
        {"0|102|rejeição em minúsculas", "rejeição em minúsculas"},
        {"EXCEPTION|EspdManNFCeException|Falha na comunicação", "Falha na comunicação"},
        {"0|102|Falha EXCEPTION", "Falha EXCEPTION"},
        {"0|135|Outro evento", "Outro evento"},
        {"sem delimitador nenhum", "sem delimitador nenhum"},
    };
    for (const auto& c : casos) {
        // The table holds accented text as UTF-8 bytes, so it is decoded as such before the call
        // and again for the expected message.
        const QString resposta = QString::fromUtf8(c.resposta);
        if (!c.erro) {
            EXPECT_NO_THROW(nfce::validarRetornoInutilizacao(resposta, "|")) << c.resposta;
            continue;
        }
        try {
            nfce::validarRetornoInutilizacao(resposta, "|");
            // Reached only when a reply that should be refused was accepted. ADD_FAILURE records
            // it and lets the remaining cases run.
            ADD_FAILURE() << c.resposta;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.erro)) << c.resposta;
        }
    }
    // "exception" in lower case is not the manager's exception word.
    EXPECT_NO_THROW(nfce::validarRetornoInutilizacao(QStringLiteral("1|102|sem exception"), "|"));
}

TEST(PedidoImpressaoCupom, CadaFormaETipo)
{
    using Acao = nfce::PedidoImpressaoCupom::Acao;
    const QString chave = QStringLiteral("35240599888777000166650010000010041000010041");
    // For teNFCE the form picks the action: "E" a GET, "P" a POST, "L" a PDF to print, and other
    // values nothing. "E" and "P" act only for type "R", while "L" acts for both types and adds
    // the second-copy text for "R". TeNFE and TeCFE open the PDF in their rows whatever the form.
    // An empty printer name leaves the Impressora field out, and a given one is encoded: "Caixa
    // 1/ç" becomes Caixa+1%2F%C3%A7.
    const struct {
        TTipoEnvioNFCe envio;
        const char* forma;
        const char* tipo;
        const char* impressora;
        Acao acao;
        QString caminho;
    } casos[] = {
        {TTipoEnvioNFCe::teNFCE, "E", "R", "", Acao::Get,
         "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave
             + "&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%20VIA"},
        {TTipoEnvioNFCe::teNFCE, "E", "R", "Caixa 1/ç", Acao::Get,
         "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave
             + "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1%2F%C3%A7&quantidade=1&TextoLivre=SEGUNDA%20VIA"},
        {TTipoEnvioNFCe::teNFCE, "E", "I", "Caixa 1", Acao::Nenhuma, ""},
        {TTipoEnvioNFCe::teNFCE, "P", "I", "", Acao::Nenhuma, ""},
        {TTipoEnvioNFCe::teNFCE, "P", "R", "", Acao::Post, "/ManagerAPIWeb/printmanager"},
        {TTipoEnvioNFCe::teNFCE, "L", "I", "", Acao::ImprimePdf, "/ManagerAPIWeb/nfce/imprime?chavenota=" + chave + "&url=1"},
        {TTipoEnvioNFCe::teNFCE, "L", "R", "", Acao::ImprimePdf,
         "/ManagerAPIWeb/nfce/imprime?chavenota=" + chave + "&url=1&TextoLivre=SEGUNDA%20VIA"},
        {TTipoEnvioNFCe::teNFCE, "1", "R", "", Acao::Nenhuma, ""},
        {TTipoEnvioNFCe::teNFCE, "", "R", "", Acao::Nenhuma, ""},
        {TTipoEnvioNFCe::TeNFE, "E", "R", "Caixa 1", Acao::AbrePdf,
         "/ManagerAPIWeb/nfe/imprime?chavenota=" + chave + "&url=1&ModoImpressao=PDF"},
        {TTipoEnvioNFCe::TeCFE, "", "I", "", Acao::AbrePdf,
         "/ManagerAPIWeb/nfe/imprime?chavenota=" + chave + "&url=1&ModoImpressao=PDF"},
    };
    for (const auto& c : casos) {
        const auto p = nfce::PedidoImpressao(c.envio, QString::fromUtf8(c.forma), QString::fromUtf8(c.tipo), chave,
                                             QString::fromUtf8(c.impressora), QStringLiteral("99888777000166"),
                                             QStringLiteral("lojas"));
        EXPECT_EQ(p.acao, c.acao) << c.forma << c.tipo;
        // Rows with Acao::Nenhuma expect an empty path too, so no half-built request is left
        // behind.
        EXPECT_EQ(p.caminho, c.caminho) << c.forma << c.tipo;
    }
    // The POST form carries its data in linhas and its path has no query. The printer name passed
    // here does not appear among those lines.
    const auto pm = nfce::PedidoImpressao(TTipoEnvioNFCe::teNFCE, "P", "R", chave, "Caixa", "99888777000166", "lojas");
    EXPECT_EQ(pm.linhas, QStringList({"chave=" + chave, "Visao=TspdNFCe", "sincronizadopm=0", "cnpj=99888777000166",
                                      "grupo=lojas"}));
    // A key from outside cannot add fields to the request.
    EXPECT_EQ(nfce::PedidoImpressao(TTipoEnvioNFCe::TeNFE, "", "I", "1&url=0", "", "", "").caminho,
              QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=1%26url%3D0&url=1&ModoImpressao=PDF"));
}

TEST(ConsultaXMLCupom, FiltroDoAutorizadoPorVisao)
{
    // Spaces around the key are trimmed before it enters the filter, so " 3524 " and "3524" give
    // the same text.
    EXPECT_EQ(nfce::CaminhoConsultaXML(QStringLiteral(" 3524 "), TTipoEnvioNFCe::teNFCE),
              QStringLiteral("/ManagerAPIWeb/nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=3524"
                             "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"));
    // The send type changes both the path segment and Visao, and the two have to change together.
    // The rest of the query is the same.
    EXPECT_EQ(nfce::CaminhoConsultaXML(QStringLiteral("3524"), TTipoEnvioNFCe::TeNFE),
              QStringLiteral("/ManagerAPIWeb/nfe/consulta?&Campos=xmldestinatario&Visao=TspdNFe&Filtro=chave=3524"
                             "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"));
}

TEST(ArquivoDoCupom, SoOsDigitosDaChaveNaPastaPrivada)
{
    const QString pasta = korva::PastaTemporariaPrivada();
    // The file name is built from the digits of the key alone, so the space disappears: "3524
    // 0599" becomes 35240599.pdf.
    EXPECT_EQ(nfce::ArquivoDoCupom(QStringLiteral("3524 0599"), QStringLiteral(".pdf")),
              QDir(pasta).filePath(QStringLiteral("35240599.pdf")));
    // A key that names another folder stays in the private one.
    EXPECT_EQ(QFileInfo(nfce::ArquivoDoCupom(QStringLiteral("../../etc/passwd1"), QStringLiteral(".xml"))).absolutePath(),
              QFileInfo(pasta).absoluteFilePath());
    // A key without a single digit would leave a bare ".pdf" as the name, so it is refused with an
    // exception.
    EXPECT_THROW(nfce::ArquivoDoCupom(QStringLiteral("../x"), QStringLiteral(".pdf")), platform::Exception);
    // The mask keeps the read bits of group and others; an empty result means that neither is set
    // on the folder.
    EXPECT_EQ(QFileInfo(pasta).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

TEST(BaixaArquivoCupom, EnderecoQueNaoEDaWebNaoBaixaNada)
{
    // A file from an earlier fetch is put in place first, so that its absence at the end shows it
    // was removed.
    const QString arquivo = QDir(korva::PastaTemporariaPrivada()).filePath(QStringLiteral("velho.pdf"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antigo");
    // Closing writes the buffered text out and frees the file before BaixaArquivo works on the
    // same path.
    f.close();
    // Both a local file address and the manager's error text given in place of an address return
    // false.
    EXPECT_FALSE(nfce::BaixaArquivo(QStringLiteral("file:///etc/passwd"), arquivo));
    EXPECT_FALSE(nfce::BaixaArquivo(QStringLiteral("EXCEPTION|EspdMan|falha"), arquivo));
    // The copy of an earlier fetch never stands in for a failed one.
    EXPECT_FALSE(QFile::exists(arquivo));
}

}  // namespace
