-- What the trip sent to the monitoring service reads of the delivery places
-- and their transport documents: the plate's state, the route polyline, the
-- order's receiving client and delivery place, the client's city, the
-- delivery places and the invoices each CT-e trip carries.

ALTER TABLE korva_fro.equipamento ADD COLUMN uf_placa varchar(2);
ALTER TABLE korva_ven.romaneio ADD COLUMN polyline_roteirizador text;
ALTER TABLE korva_ven.pedido ADD COLUMN codigo_cliente_remessa numeric;
ALTER TABLE korva_ven.pedido ADD COLUMN id_local_entrega numeric;
ALTER TABLE korva_fin.cliente ADD COLUMN id_cidade numeric;
ALTER TABLE korva_fis.cte_viagem ADD COLUMN id_cte numeric;

CREATE TABLE korva_fin.local_entrega (
    id_local_entrega  numeric PRIMARY KEY,
    codigo_cliente    numeric NOT NULL,
    endereco          varchar(150),
    numero            varchar(10),
    bairro            varchar(100),
    cep               varchar(9),
    id_cidade         numeric,
    uf                varchar(2),
    latitude          varchar(20),
    longitude         varchar(20)
);
CREATE INDEX local_entrega_cliente ON korva_fin.local_entrega (codigo_cliente);

CREATE TABLE korva_fis.cte_viagem_pedido (
    id_cte_viagem_pedido   numeric PRIMARY KEY,
    id_cte_viagem          numeric NOT NULL,
    sequencial_nota_saida  numeric NOT NULL
);
CREATE INDEX cte_viagem_pedido_nota ON korva_fis.cte_viagem_pedido (sequencial_nota_saida);
