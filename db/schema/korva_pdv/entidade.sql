-- People and firms the till sells to (and the card operators' entities).
CREATE TABLE korva_pdv.entidade (
    id_entidade          numeric PRIMARY KEY,
    nome                 varchar(100),
    cpf_cnpj             varchar(14),
    inscricao_estadual   varchar(20),
    endereco             varchar(100),
    numero               varchar(10),
    complemento          varchar(60),
    bairro               varchar(60),
    id_cidade            numeric,
    cep                  varchar(10),
    telefone             varchar(20)
);
