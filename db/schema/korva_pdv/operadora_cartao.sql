-- Card operators: the network they work on and the entity that holds their CNPJ.
CREATE TABLE korva_pdv.operadora_cartao (
    id_operadora_cartao   numeric PRIMARY KEY,
    descricao             varchar(60),
    rede                  varchar(60),
    id_entidade           numeric
);
