-- Companies as the point of sale knows them.
CREATE TABLE korva_pdv.empresa (
    codigo_empresa  numeric PRIMARY KEY,
    cgc             varchar(20),
    razao_social   varchar(100),
    nome_fantasia  varchar(60),
    inscricao_estadual varchar(20),
    endereco       varchar(100),
    numero         varchar(10),
    complemento    varchar(60),
    bairro         varchar(60),
    id_cidade      numeric,
    cep            varchar(10),
    telefone       varchar(20),
    regime_tributario numeric(1),
    identificacao_ambiente_nfce numeric(1)
);
