-- Where the client is, for the trip-monitoring places.

ALTER TABLE korva_fin.cliente ADD COLUMN latitude varchar(20);
ALTER TABLE korva_fin.cliente ADD COLUMN longitude varchar(20);
