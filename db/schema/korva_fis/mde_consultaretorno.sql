-- Recipient-document consults per access key.
CREATE TABLE korva_fis.mde_consultaretorno (
    chave                 varchar(44) PRIMARY KEY,
    situacao_nfe          varchar(20),
    tipo_consulta         varchar(10),
    arquivo_xml_invalido  numeric(1),
    -- The document as the tax authority reports it to the recipient company.
    id_mdeconsultaretorno       numeric,
    codigo_empresa              numeric,
    serie                       varchar(5),
    nnf                         numeric(9),
    cnpj_emitente               varchar(20),
    nome_emitente               varchar(150),
    valor_total                 numeric(15,2),
    dhemi                       timestamp(0),
    handle                      varchar(60),
    -- 'S' once the acknowledgement event is confirmed.
    cienciaoperacao_confirmada  varchar(1) DEFAULT 'N',
    -- 'S' when the document's XML is stored in korva_fis.mde_xmlnfe.
    xml_download                varchar(1) DEFAULT 'N',
    -- 1: the user chose not to import the document.
    ignorar_importacao          numeric(1) DEFAULT 0
);

CREATE INDEX mde_consultaretorno_empresa ON korva_fis.mde_consultaretorno (codigo_empresa, dhemi);
CREATE SEQUENCE korva_fis.sq_mdeconsultaretorno;
