// Every message, log line and request text the CT-e, trip, cargo-insurance
// and NFS-e actions show or send, as they must read character by character
// (their spelling kept, slips included: "paralizado", "digitaçao", "esta").
// Each is looked for among the string literals of the sources
// that hold it (C++ literals, adjacent ones joined, escapes read; the texts
// of the .ui files; the quoted texts of SQL files); comments do not count.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// Root of the source tree, put before each folder name given to Literais. KORVA_FONTES has to be a
// macro that expands to a string literal, since QStringLiteral accepts nothing else.
const QString kFontes = QStringLiteral(KORVA_FONTES);

// The body of a C++ string literal with its escapes read.
QString Escapes(const QString& corpo)
{
    // Takes one character per turn, or two where a backslash starts an escape. For example the six
    // characters a\"b\r become four: a, a quote, b and a carriage return.
    QString s;
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo[i];
        // A backslash that is the last character has nothing to escape and is kept; this test also
        // keeps the read of the next character below in range.
        if (c != u'\\' || i + 1 == corpo.size()) {
            s += c;
            continue;
        }
        // Stepping over the escaped character keeps it from being read again: an escaped backslash
        // followed by n gives a backslash and an n, not a newline. Characters other than n, r and
        // t stand for themselves, which covers quotes and backslashes.
        const QChar e = corpo[++i];
        s += e == u'n' ? QChar(u'\n') : e == u'r' ? QChar(u'\r') : e == u't' ? QChar(u'\t') : e;
    }
    return s;
}

// The string literals of a C++ text, comments left out; literals separated
// only by blanks (and macro names such as QStringLiteral's closing) are
// joined as the compiler joins them.
QStringList LiteraisCpp(const QString& t)
{
    // The text is read in one pass with the index i, and every branch must move i forward or leave
    // the loop. The literal being built is in atual until fecha moves it to the list.
    QStringList literais;
    QString atual;
    // Kept apart from atual because an empty literal counts too: with "" the flag is set while
    // atual stays empty, and fecha still adds an entry.
    bool juntando = false;
    qsizetype i = 0;
    const auto fecha = [&] {
        if (juntando)
            literais << atual;
        atual.clear();
        juntando = false;
    };
    while (i < t.size()) {
        // Comments are skipped without calling fecha, so two literals with a comment between them
        // are still joined, as in C++. The newline is left for the next turn, where it counts as a
        // blank. Two slashes inside a string do not get here, because the string branches below
        // consume the whole body.
        if (t.mid(i, 2) == u"//") {
            i = t.indexOf(u'\n', i);
            // A comment on the last line may have no newline after it. The break still reaches the
            // final fecha, so a literal read before the comment is kept.
            if (i < 0)
                break;
            continue;
        }
        // The search for the end starts past the opening mark, so that the star of the opening
        // cannot also serve as the closing one. A block comment that is not closed runs to the end
        // of the text.
        if (t.mid(i, 2) == u"/*") {
            const qsizetype fim = t.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? t.size() : fim + 2;
            continue;
        }
        // Needed so that a double quote held in a character literal does not start a string. The
        // step is four characters for a one-letter escape such as '\n' and three for a plain one
        // such as 'x'.
        if (t[i] == u'\'') {  // a character literal, never a message
            i += t.mid(i, 4).startsWith(QStringLiteral("'\\")) ? 4 : 3;
            continue;
        }
        // Has to come before the plain quote branch: otherwise the R would close the join and the
        // body would be read with escapes. A raw body is copied as it stands.
        if (t[i] == u'R' && t.mid(i + 1, 1) == u"\"") {
            const qsizetype abre = t.indexOf(u'(', i + 2);
            // The delimiter between the quote and the parenthesis is part of the end mark. For
            // R"SQL(SELECT 'd')SQL" the delimiter is SQL, fimBruto is )SQL" and the text added is
            // SELECT 'd', so a lone parenthesis or quote inside the body does not end it.
            const QString fimBruto = u')' + t.mid(i + 2, abre - i - 2) + u'"';
            const qsizetype fim = t.indexOf(fimBruto, abre);
            atual += t.mid(abre + 1, fim - abre - 1);
            juntando = true;
            i = fim + fimBruto.size();
            continue;
        }
        if (t[i] == u'"') {
            // The loop leaves j on the closing quote. A backslash moves it by two, so an escaped
            // quote does not end the literal. If the literal is not closed, j can pass the end of
            // the text, and mid then gives just what is there.
            qsizetype j = i + 1;
            while (j < t.size() && t[j] != u'"')
                j += t[j] == u'\\' ? 2 : 1;
            atual += Escapes(t.mid(i + 1, j - i - 1));
            juntando = true;
            i = j + 1;
            continue;
        }
        // Blanks and closing parentheses leave the join open; another character, such as a comma,
        // a plus sign or a letter, ends it. So "a" "b" gives the single entry ab, while "a" + "b"
        // gives two entries, and a message built with + is not seen whole.
        if (juntando && !t[i].isSpace() && t[i] != u')')
            fecha();
        ++i;
    }
    // A literal at the very end of the text has no later character to close it.
    fecha();
    return literais;
}

QStringList LiteraisUi(const QString& t)
{
    // Only string elements are gathered, so class names and object names of a form do not count.
    // The reader resolves entities, so the texts come out as the user sees them. Malformed XML
    // puts the reader in error, which makes atEnd true and ends the loop with the texts found so
    // far.
    QStringList textos;
    QXmlStreamReader xml(t);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"string")
            textos << xml.readElementText();
    return textos;
}

QStringList LiteraisSql(const QString& t)
{
    QStringList textos;
    // A doubled quote is part of the text and not its end, so the pattern takes the pair as one
    // unit and the loop reduces it to a single quote. From 'it''s' it captures it''s, which is
    // stored as it's. Being static, the pattern is built once for all files.
    static const QRegularExpression aspas(QStringLiteral("'((?:[^']|'')*)'"));
    for (const auto& m : aspas.globalMatch(t))
        textos << m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
    return textos;
}

// The literals of every source under the folders given (relative to the tree).
QStringList Literais(const QStringList& Pastas)
{
    // One flat list: file names are not kept and repeated literals stay. Each file is read on its
    // own, so literals are not joined across files.
    QStringList todos;
    for (const QString& pasta : Pastas) {
        // Subfolders are searched too. A folder that does not exist yields no files, so a misspelt
        // path shows up as missing texts and not as a pass.
        QDirIterator it(kFontes + u'/' + pasta, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                                                 QStringLiteral("*.sql")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            QFile f(caminho);
            // A file that cannot be opened adds no literals, so a text held only there is reported
            // as missing.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // Accented letters match only when the file on disk is UTF-8; in another encoding they
            // would be read as different characters.
            const QString texto = QString::fromUtf8(f.readAll());
            todos << (caminho.endsWith(QLatin1String(".ui"))    ? LiteraisUi(texto)
                      : caminho.endsWith(QLatin1String(".sql")) ? LiteraisSql(texto)
                                                                : LiteraisCpp(texto));
        }
    }
    return todos;
}

// Texts of the table not found whole inside one literal of the folders.
QStringList Ausentes(const QStringList& Pastas, const QStringList& Textos)
{
    // Gathered once per call, before the loop, because it opens the files again each time. The
    // result keeps the order of Textos and is empty when all of them were found.
    const QStringList literais = Literais(Pastas);
    QStringList faltam;
    for (const QString& texto : Textos) {
        bool achou = false;
        // The search is case-sensitive and accepts a text inside a longer literal: incluir is
        // found in incluirenviCTe. It looks at one literal at a time, so a text whose halves lie
        // in two separate literals is missing. The single = is an assignment that leaves the last
        // result in achou for the test after the loop.
        for (const QString& l : literais)
            if ((achou = l.contains(texto)))
                break;
        if (!achou)
            faltam << texto;
    }
    return faltam;
}

// One missing text per line, for the message shown when a test fails.
QString Lista(const QStringList& l) { return l.join(QStringLiteral("\n  ")); }

// This folder must not take in the tests themselves, or the tables below would find their own
// texts.
const QStringList kEdocs{QStringLiteral("src/edocs")};

TEST(TextosCTeNFSe, ALeituraDosLiteraisJuntaOsAdjacentesESaltaOsComentarios)
{
    // Two comments hold quoted words that must leave no entry, and neither must the character
    // literal 'x'. Of the four strings outside the comments, the first two are adjacent across a
    // line break and become one, so three entries remain, the raw one with its inner quotes
    // intact.
    const QStringList l = LiteraisCpp(QStringLiteral("// \"no comentario\"\nx(QStringLiteral(\"a\\\"b\\r\"\n  \"c\"), 'x', "
                                                     "R\"SQL(SELECT 'd')SQL\"); /* \"outro\" */ y(\"e\");"));
    EXPECT_EQ(l, (QStringList{QStringLiteral("a\"b\rc"), QStringLiteral("SELECT 'd'"), QStringLiteral("e")}));
    // The doubled quote must come out single and must not split the text in two.
    EXPECT_EQ(LiteraisSql(QStringLiteral("SELECT 'it''s', x -- 'y'")).first(), QStringLiteral("it's"));
}

TEST(TextosCTeNFSe, TextoDoCTeELote)
{
    // Entries are compared after escapes are read on both sides: the one that ends in "Email"
    // holds plain quotes here, and matches a source literal where they are written with
    // backslashes.
    const QStringList faltam = Ausentes(
        kEdocs, {QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"), QStringLiteral("incluir"),
                 QStringLiteral("salvar"), QStringLiteral("incluirenviCTe"), QStringLiteral("idLote="),
                 QStringLiteral("versao="), QStringLiteral("salvarenviCTe"), QStringLiteral("incluiremiDocAnt"),
                 QStringLiteral("salvaremiDocAnt"), QStringLiteral("idDocAntEle"), QStringLiteral("infCTeComp"),
                 QStringLiteral("compComp"), QStringLiteral("infCTeMultimodal"), QStringLiteral("ObsCont"),
                 QStringLiteral("emaildestinatario="),
                 QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"),
                 QStringLiteral("Email não enviado ao "),
                 QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""),
                 QStringLiteral("korva_fis.sq_cte_numero_lote")});
    EXPECT_TRUE(faltam.isEmpty()) << Lista(faltam).toStdString();
}

TEST(TextosCTeNFSe, NFSePeloManager)
{
    // Blanks at either end belong to an entry and must be in the source literal too. The entries
    // written here as adjacent literals are one text each, so the source must also hold them in
    // one literal or in adjacent ones. The last entry includes its quotes, so a literal with the
    // bare name would not satisfy it.
    const QStringList faltam = Ausentes(
        kEdocs,
        {QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"),
         QStringLiteral("Montando lote de envio NFSe..."), QStringLiteral("formato=tx2"),
         QStringLiteral("padrao=TecnoNFSe"), QStringLiteral("nomecidade="), QStringLiteral(" adicionada ao lote."),
         QStringLiteral("Enviando Lote...aguardando retorno..."), QStringLiteral("/ManagerAPIWeb/nfse/envia"),
         // compared in capitals
         QStringLiteral("ESPDMANNFSEJAEXISTE"), QStringLiteral("/ManagerAPIWeb/nfse/resolve"),
         QStringLiteral("BiriguiSP"), QStringLiteral("Handle="), QStringLiteral("INCLUIRRPS"),
         QStringLiteral("SALVARRPS"), QStringLiteral("INCLUIRFATURA"), QStringLiteral("NumFatura="),
         QStringLiteral("VencimentoFatura="), QStringLiteral("ValorFatura="), QStringLiteral("SALVARFATURA"),
         QStringLiteral("INCLUIRSERVICO"), QStringLiteral("SALVARSERVICO"), QStringLiteral("IMPRESSORA="),
         QStringLiteral("|Observacao="), QStringLiteral("NumeroFatura="), QStringLiteral("|ValorTotalLiquido="),
         QStringLiteral("|DataVencimentoFatura="), QStringLiteral("Parcelado"), QStringLiteral("|PrestacaoServ=xxxxx"),
         QStringLiteral("|ValorExtenso="), QStringLiteral("|EndCobranca="), QStringLiteral("REGISTRADA"),
         QStringLiteral("PENDENTE"), QStringLiteral("NFS-e"),
         QStringLiteral("/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,"
                        "dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc"),
         QStringLiteral("&visao=TspdNFSe&Filtro=handle="), QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao="),
         QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj="), QStringLiteral("+and+nrps="), QStringLiteral("+and+serie="),
         QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj="),
         QStringLiteral("+and+idintegracao="), QStringLiteral("rps("), QStringLiteral("série("),
         QStringLiteral("NENHUM"), QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ "),
         QStringLiteral("Código Integração: "), QStringLiteral("/ManagerAPIWeb/nfse/descarta"), QStringLiteral("Birigui"),
         QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!"), QStringLiteral("Resolvendo..."),
         QStringLiteral("Consultando primeira tentativa..."), QStringLiteral("  NFSe não localizada..."),
         QStringLiteral("Consultando segunda tentativa......"), QStringLiteral("Resolvendo NFSe..."),
         QStringLiteral("  NFSe não localizada, envie-a novamente..."), QStringLiteral("Deseja reenviar o email da NFS-e?"),
         QStringLiteral("Para a(s) NFSe(s) "),
         QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes "
                        "Autorizadas ou Canceladas! "),
         QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "),
         QStringLiteral("Envio de Nota de Serviço Eletronica - "),
         QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: "),
         QStringLiteral("Configurando envio de email..."), QStringLiteral("Carregando parâmetros..."),
         QStringLiteral("Não existe email cadastrado para destinatário: "), QStringLiteral(", nota :"),
         QStringLiteral("EmailTomador"), QStringLiteral("EmailCCo"), QStringLiteral("Enviando email..."),
         QStringLiteral("/ManagerAPIWeb/nfse/email"), QStringLiteral("Recuperando retorno..."), QStringLiteral("OK,"),
         QStringLiteral("! Nota: "), QStringLiteral(" ! Destinatário :"), QStringLiteral("Informe Chave NFSe"),
         QStringLiteral("Informe Chave Consultada na Prefeitura"),
         QStringLiteral("É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum "
                        "motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por "
                        "um hifen, por exemplo: ABCD-XYZW"),
         QStringLiteral("Informe a chave!"), QStringLiteral(" 00:00:00_1_2705101"), QStringLiteral("ENVIADA"),
         QStringLiteral("REJEITADA"), QStringLiteral("Ok, chave aplicada!"), QStringLiteral("\"TspdNFSe\"")});
    EXPECT_TRUE(faltam.isEmpty()) << Lista(faltam).toStdString();
}

TEST(TextosCTeNFSe, RegistrosDoCancelamento)
{
    // The \r that ends the first entry is a real carriage return, matched by the one Escapes makes
    // from the source. A source literal without it would count as missing.
    const QStringList faltam = Ausentes(
        kEdocs, {QStringLiteral("Problemas ao setar a CTe Cancelado\r"),
                 QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave="),
                 QStringLiteral("</procEventoCTe>"), QStringLiteral("Erro na Digitação da Nota Fiscal"),
                 QStringLiteral("101"), QStringLiteral("135")});
    EXPECT_TRUE(faltam.isEmpty()) << Lista(faltam).toStdString();
}

TEST(TextosCTeNFSe, PaginasDoCTeEDaViagem)
{
    // Two folders are searched together, and a text may be in either. LiteraisSql drops the outer
    // quotes, so 'Aut', 'Proc' and 'Canc', listed with theirs, are found only where the quotes are
    // inside the literal, as in SQL held in a C++ string or doubled quotes in an SQL file.
    const QStringList faltam = Ausentes(
        {QStringLiteral("src/edocs"), QStringLiteral("db/views/korva_fis")},
        {QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"),
         QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), QStringLiteral("DACTE"), QStringLiteral("DAMDFE"),
         QStringLiteral("Selecione um conhecimento para prosseguir!"),
         QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"),
         QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"),
         QStringLiteral("Processamento Concluído!"), QStringLiteral("Desfazer Manifestação"),
         QStringLiteral("Recuperando XML"), QStringLiteral("/ManagerAPIWeb/cte/xml?Grupo="), QStringLiteral("&CNPJ="),
         QStringLiteral("&chavenota="), QStringLiteral(".xml"), QStringLiteral("Problemas ao exportar XML!\r"),
         QStringLiteral("A(s) CTe(s) "),
         QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas "
                        "ou Canceladas! "),
         QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "), QStringLiteral("Para a(s) cte(s) "),
         QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes "
                        "Autorizadas ou Canceladas! "),
         QStringLiteral("Normal"), QStringLiteral("Complemento de Valores"), QStringLiteral("Anulação de Valores"),
         QStringLiteral("Substitutivo"), QStringLiteral("'Aut'"), QStringLiteral("'Proc'"), QStringLiteral("'Canc'"),
         QStringLiteral("#,0.00")});
    EXPECT_TRUE(faltam.isEmpty()) << Lista(faltam).toStdString();
}

TEST(TextosCTeNFSe, ImpressoesDoCTe)
{
    // When a sentence is built around a value, no single literal holds it whole, so its fixed
    // pieces need entries of their own, with the blanks that join them.
    const QStringList faltam = Ausentes(
        kEdocs, {QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), QStringLiteral("O CT-e "),
                 QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                 QStringLiteral("Não foi Encontrado Dados para a Impressão!"), QStringLiteral("CHAVE: "),
                 QStringLiteral(" NF "), QStringLiteral("TARIFA"), QStringLiteral("CNPJ: "), QStringLiteral("Fone: "),
                 QStringLiteral("Motorista: "), QStringLiteral("CPF: "), QStringLiteral("COMPLETAR O TANQUE"),
                 QStringLiteral(" LITROS")});
    EXPECT_TRUE(faltam.isEmpty()) << Lista(faltam).toStdString();
}

TEST(TextosCTeNFSe, ComprovantesECanhotos)
{
    // The short pieces depend on their blanks and punctuation: "SÉRIE : " with a blank before the
    // colon is not met by "SÉRIE: ".
    const QStringList faltam = Ausentes(
        kEdocs, {QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"),
                 QStringLiteral("Os Documentos "),
                 QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"),
                 QStringLiteral("1a. Via"), QStringLiteral("2a. Via"), QStringLiteral("Recebemos de "),
                 QStringLiteral(" a importância de "), QStringLiteral("R$ "), QStringLiteral("SÉRIE : "),
                 QStringLiteral("No. "), QStringLiteral("Impressão Comprovantes")});
    EXPECT_TRUE(faltam.isEmpty()) << Lista(faltam).toStdString();
}

TEST(TextosCTeNFSe, ClienteDaAverbacao)
{
    // Some entries are the beginning of others: /index.soap is also met by the longer path that
    // starts with it, and urn:ATMWebSvr by the one that goes on with #%operationName%.
    const QStringList faltam = Ausentes(
        kEdocs, {QStringLiteral("urn:ATMWebSvr"), QStringLiteral("ISO-8859-1"), QStringLiteral("urn:ATMWebSvr#%operationName%"),
                 QStringLiteral("/index.soap?wsdl/averbaCTeRequest"), QStringLiteral("/index.soap"),
                 QStringLiteral("averbaCTe20"), QStringLiteral("<AVERBADO>"), QStringLiteral("<TESTE>"),
                 QStringLiteral("NUMDOC"), QStringLiteral("SERIEDOC"), QStringLiteral("FILIALDOC"),
                 QStringLiteral("CNPJEMISSOR"), QStringLiteral("PROTOCOLONUMERO"), QStringLiteral("ERRODETALHE"),
                 QStringLiteral("VALORENVIADO"), QStringLiteral("VALORESPERADO"), QStringLiteral("LIMITE"),
                 QStringLiteral("DESCCOMPLETA"), QStringLiteral("001")});
    EXPECT_TRUE(faltam.isEmpty()) << Lista(faltam).toStdString();
}

TEST(TextosCTeNFSe, AverbacaoDoCTe)
{
    // The first entry is one text with inner quotes, joined from two pieces. The success texts
    // differ in their opening words, " com Sucesso!" and " Averbado com Sucesso!", so both
    // literals are needed.
    const QStringList faltam = Ausentes(
        kEdocs, {QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem "
                                "Controle."),
                 QStringLiteral("Iniciando processo de Averbação Seguro CTe..."),
                 QStringLiteral("Cancelamento Averbação"), QStringLiteral("Averbado"),
                 QStringLiteral("Averbação Seguro. CTe "), QStringLiteral(" com Sucesso! Protocolo Averbação: "),
                 QStringLiteral(". Erro: "), QStringLiteral(" | "),
                 QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: "), QStringLiteral("Averbar Seguro")});
    EXPECT_TRUE(faltam.isEmpty()) << Lista(faltam).toStdString();
}

TEST(TextosCTeNFSe, VerificacoesDoCTe)
{
    // Two spellings are expected side by side, PARALISADO in capitals with S and "paralizado" with
    // z in the SEFAZ texts. Making them alike in the sources breaks this test.
    const QStringList faltam = Ausentes(
        kEdocs, {QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO"), QStringLiteral("ERRO CTE: "),
                 QStringLiteral(". É necessário informar um veículo."), QStringLiteral("ERRO TAG CTe "),
                 QStringLiteral(".O campo Capacidade (KG) do Veículo "), QStringLiteral(" ultrapassou 6 caracteres."),
                 QStringLiteral(".O campo UF Placa do Veículo "), QStringLiteral(" está incorreto."),
                 QStringLiteral(".O campo UF do Proprietário do Veículo "),
                 QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido."),
                 QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido."),
                 QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido."),
                 QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido."), QStringLiteral("0.00"),
                 QStringLiteral("PARALISADO"), QStringLiteral("108"), QStringLiteral("109"),
                 QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"),
                 QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"), QStringLiteral("</procEventoCTe>")});
    EXPECT_TRUE(faltam.isEmpty()) << Lista(faltam).toStdString();
}

// A slip corrected in the sources is caught: the check is exact.
TEST(TextosCTeNFSe, UmaLetraTrocadaNaoPassa)
{
    // These are the corrected forms of texts that VerificacoesDoCTe and PaginasDoCTeEDaViagem
    // expect with their slips. Ausentes must give both back, in this order, so finding even one of
    // them in the sources fails the test. Correcting a slip therefore means changing its table and
    // this list together.
    const QStringList corrigidos{QStringLiteral("SEFAZ: Serviço paralisado Momentaneamente"),
                                 QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte "
                                                "em digitação!")};
    EXPECT_EQ(Ausentes(kEdocs, corrigidos), corrigidos);
}

}  // namespace
