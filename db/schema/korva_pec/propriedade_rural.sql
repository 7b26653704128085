-- Rural properties of cattle farmers, seen by the sales side through a view.
CREATE TABLE korva_pec.propriedade_rural (
    id_propriedade_rural  numeric PRIMARY KEY,
    descricao             varchar(150),
    cep                   varchar(9),
    cnpj_propriedade      varchar(20),
    id_pecuarista         numeric,
    id_entidade           numeric,
    inscricao_produtor    varchar(20),
    endereco              varchar(150),
    numero                varchar(10),
    telefone              varchar(20),
    nirf                 varchar(20),
    numero_car           varchar(60),
    bairro               varchar(60)
);
