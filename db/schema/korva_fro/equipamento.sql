-- Vehicles and machines of the fleet, each an asset of the register
-- (ATIVO_INATIVO 'A': in use).
CREATE TABLE korva_fro.equipamento (
    id_equipamento  numeric PRIMARY KEY,
    id_bem          numeric NOT NULL,
    placa           varchar(10),
    -- state of the plate, sent with it to the trip-monitoring service
    uf_placa        varchar(2),
    ativo_inativo   varchar(1) DEFAULT 'A',
    -- the vehicle's code at the second trip-monitoring service
    id_integracao_trafegus  varchar(60),
    -- wheel type code of the vehicle register ('00' trailer ... '05' passenger utility)
    tipo_rodado  varchar(2),
    -- fleet type, owner, fleet number and tare (the monitoring services' vehicle)
    codigo_tipo          numeric,
    codigo_proprietario  numeric,
    numero_patrimonio    varchar(20),
    tara_kg              numeric(15,4),
    -- id at the layout-"X" monitoring service
    id_integracao_ravex varchar(60)
);

CREATE INDEX equipamento_bem ON korva_fro.equipamento (id_bem);
