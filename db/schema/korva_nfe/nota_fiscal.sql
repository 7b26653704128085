-- NF-e documents of the e-document side ('1' = the company is not the issuer).
CREATE TABLE korva_nfe.nota_fiscal (
    id_nota_fiscal   numeric PRIMARY KEY,
    emitente         numeric(1),
    situacao         varchar(2),
    forma_emissao    numeric(1),
    usuario_criacao  varchar(60),
    data_criacao     timestamp(0),
    codigo_empresa   numeric,
    tipo_documento   varchar(1),
    sequencial_nota  numeric,
    especie          varchar(10),
    serie            varchar(5),
    numero_documento numeric,
    data_emissao     date,
    chave_acesso     varchar(44),
    -- 'FE': from an incoming invoice; 'A': issued by the company's own sale.
    origem           varchar(2),
    valor_total      numeric(15,2),
    nome_destinatario varchar(150),
    protocolo        varchar(30),
    data_autorizacao timestamp(0),
    protocolo_cancelamento varchar(30),
    data_cancelamento timestamp(0)
);
