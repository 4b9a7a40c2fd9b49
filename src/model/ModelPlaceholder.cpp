// The display models are assembled from the files of this folder.
