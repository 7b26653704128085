-- Business entities behind partners, carriers and properties.
CREATE TABLE korva_ven.entidade (
    id_entidade       numeric PRIMARY KEY,
    ativa             numeric(1),
    codigo_entidade   numeric,
    tipo_entidade     varchar(1),
    cpf_cnpj          varchar(20),
    simples_nacional  numeric(1),
    consumidor_final  numeric(1),
    nome              varchar(150),
    uf                varchar(2),
    nome_fantasia     varchar(100),
    id_pais           numeric,
    fone  varchar(20),
    -- The address the fiscal documents print.
    inscricao_estadual  varchar(20),
    logradouro          varchar(100),
    numero_endereco     varchar(20),
    complemento         varchar(60),
    bairro              varchar(60),
    codigo_municipio    numeric(7),
    municipio           varchar(60),
    cep                 varchar(8),
    inscricao_suframa   varchar(9),
    -- What a service invoice's RPS carries of the recipient.
    inscricao_municipal varchar(20),
    fax                 varchar(20)
);

-- The emitter of a CT-e's previous documents is found by the CNPJ in their keys.
CREATE INDEX entidade_cpf_cnpj ON korva_ven.entidade (cpf_cnpj);
