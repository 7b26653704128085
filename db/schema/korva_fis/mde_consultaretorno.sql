-- Recipient-document consults per access key.
CREATE TABLE korva_fis.mde_consultaretorno (
    chave                 varchar(44) PRIMARY KEY,
    situacao_nfe          varchar(20),
    tipo_consulta         varchar(10),
    arquivo_xml_invalido  numeric(1)
);
