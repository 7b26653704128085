-- Rural properties point-of-sale sales were made to.
CREATE TABLE korva_coop.propriedade_rural (
    id_propriedade_rural  numeric PRIMARY KEY,
    inscricao_produtor    varchar(20),
    endereco              varchar(150),
    cidade                varchar(100),
    cep                   varchar(9),
    uf                    varchar(2),
    -- the property's own CNPJ, when it has one (the NF-e recipient's)
    cnpj                  varchar(20),
    -- What the incoming-invoice print reads of the property: its district,
    -- state registration and owner (the client's entity).
    bairro                varchar(60),
    inscricao_estadual    varchar(20),
    id_entidade           numeric
);
